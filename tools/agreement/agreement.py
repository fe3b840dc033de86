#!/usr/bin/env python3
"""Two real clients play one battle through one local server and must agree on every turn.

The game server runs alone (pelloquin-server). Each client (pelloquin-drive with its script)
reaches it through a relay of its own that holds back what the server sends by a delay of its
own, and runs its virtual clock at a pace of its own (the script's `pace` line), so the two see
the same messages at different frames. Each client writes the battle digest at every turn's end
(the script's `digest` line); the run passes when both clients finished their scripts and wrote
the same lines, at least the number of turns asked for.

    agreement.py --server BIN --drive BIN --work DIR --seed FILE \\
                 --script A.txt --script B.txt [--delay-ms 0 --delay-ms 120]
                 [--pace 20 --pace 4] [--turns N] [--battle-seed N]

--turns 0 runs two clients that play no battle together (friends who chat and invite each
other): the run passes when both clients finished their scripts.

--lag PERCENT:MS (once a client, in order; 0:0 for none) pauses that share of the client's
frames for up to MS real milliseconds each, at frames that a generator seeded with --lag-seed
(and the client's place) picks, so that a client on a loaded machine, whose frames come late
now and then, can be played again and again. The pauses begin where the script's battle is
played (@PLAY@), or at its start.

--battle-seed gives the server's battle numbers (wind, turn numbers) another seed than the
store's, so that many runs with different seeds play different battles.

One --script whose lines hold "@CLIENT B@" is a journey of two clients: the lines before it
are the first client's, the lines after it the second's.

Scripts write @DIGEST@ where their client's digest file goes and @PACE@ where its pace goes.
Where a script writes @MARKS@ goes a folder the two clients share: one `mark`s a file there
when it reaches a step, the other waits for it (`wait-mark`), so that they meet at that step.

Boss maps: --swipes K turns the boss-map cards K maps on where a script writes @SWIPES@ (0 is
the first map), and the owner waits for a ready guest where a script writes @WAIT-GUEST@ and
a guest plays. Where a script writes @PLAY@ the client's AI plays the own hero until the
battle is decided, or with --fire "DX DY ..." the first client's player fires those aims in
turn (--fire ai: the first client's AI fires at its best at the nearest boss or monster), or
with --plan FILE the first client plays the driver commands of that file (a fight that fixed
aims and the AI cannot win: a volley, a walk). --fights N plays the lines between @FIGHT-BEGIN@
and @FIGHT-END@ N times; each
client's decided battles go to the file the script names with @OUTCOME@ ("won"/"lost" a line),
and the run passes only when every client saw N battles decided. --no-cooling gives the server
a copy of its game data whose boss maps cool for no time, so that a won map may be fought
again at once; --weak-monsters also leaves every monster one blow's hit points and no
strength, so that the heroes win; --max-rounds and --turn-seconds change the battles' limits;
--fight-seconds N ends a client whose next battle is not decided within N real seconds (a
stall) and names that fight. One script alone plays a fight with no second client to agree
with (the stall runs).
"""

import argparse
import asyncio
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import threading
import time
import urllib.request


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_port(port, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.5):
                return True
        except OSError:
            time.sleep(0.1)
    return False


class Relay:
    """A TCP relay to the game server that delivers the server's bytes `delay` seconds late,
    in order (client to server goes straight through)."""

    def __init__(self, listen_port, target_port, delay):
        self.listen_port, self.target_port, self.delay = listen_port, target_port, delay

    async def pipe(self, reader, writer, delay):
        queue = asyncio.Queue()

        async def deliver():
            while True:
                due, data = await queue.get()
                if data is None:
                    break
                wait = due - time.monotonic()
                if wait > 0:
                    await asyncio.sleep(wait)
                writer.write(data)
                await writer.drain()
            writer.close()

        task = asyncio.create_task(deliver())
        try:
            while True:
                data = await reader.read(65536)
                if not data:
                    break
                await queue.put((time.monotonic() + delay, data))
        except (ConnectionError, OSError):
            pass
        await queue.put((0, None))
        try:
            await task
        except (ConnectionError, OSError):
            pass

    async def session(self, client_reader, client_writer):
        try:
            server_reader, server_writer = await asyncio.open_connection("127.0.0.1",
                                                                         self.target_port)
        except OSError:
            client_writer.close()
            return
        await asyncio.gather(self.pipe(client_reader, server_writer, 0),
                             self.pipe(server_reader, client_writer, self.delay))

    def start(self):
        loop = asyncio.new_event_loop()

        async def serve():
            server = await asyncio.start_server(self.session, "127.0.0.1", self.listen_port)
            async with server:
                await server.serve_forever()

        threading.Thread(target=lambda: loop.run_until_complete(serve()), daemon=True).start()


def directory_relay(listen_port, server_http_port, game_port):
    """An address directory in front of the server's: the same answers, but the game port it
    names is the client's relay."""

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            url = "http://127.0.0.1:%d%s" % (server_http_port, self.path)
            try:
                with urllib.request.urlopen(url, timeout=10) as reply:
                    body, status = reply.read(), reply.status
                    kind = reply.headers.get("Content-Type", "text/plain")
            except Exception as error:  # the client sees a failed lookup, as it would
                self.send_error(502, str(error))
                return
            if self.path == "/" or self.path.startswith("/?"):
                fields = body.decode("utf-8").split(",")
                if len(fields) > 2:
                    fields[2] = str(game_port)
                body = ",".join(fields).encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", listen_port), Handler)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    return httpd


def only_missing_pictures(path):
    """Whether a client's run failed only for the pictures it missed, which the journeys
    report; what this harness checks is agreement."""
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    script_errors = [l for l in lines if l.startswith("line ")]
    # The client logs its exit (analytics, clean-up) after the missing pictures' line.
    return not script_errors and any(l.startswith("missing resources:") for l in lines)


def expand(text, fights, swipes, guest, fire=None, plan=None):
    """The script with its fight block repeated, the boss-map cards turned, and the owner's
    wait for a ready guest where a guest plays (@WAIT-GUEST@). A plan (the lines of a script)
    plays the fight in place of the AI or the fixed aims."""
    lines = text.splitlines()
    if "@FIGHT-BEGIN@" in lines:
        begin, end = lines.index("@FIGHT-BEGIN@"), lines.index("@FIGHT-END@")
        lines = lines[:begin] + lines[begin + 1:end] * fights + lines[end + 1:]
    out = []
    for line in lines:
        if line.strip() == "@SWIPES@":
            out += ["drag 700 300 300 300", "frames 60"] * swipes
        elif line.strip() == "@PLAY@":
            out.append("@LAG@")
            # The client's AI plays the own hero, or the player fires the aims given.
            if plan is not None:
                out += plan
            elif fire == "ai":
                out += ["ai-hero monsters", "wait-game-over"]
            else:
                out += (["fire-until-game-over " + fire] if fire else
                        ["ai-hero", "wait-game-over"])
        elif line.strip() == "@WAIT-GUEST@":
            if guest:
                out.append('wait-node "Sprite gameResources/ui/room/ready_en.png"')
        else:
            out.append(line)
    return "\n".join(out) + "\n"


def script_texts(paths):
    """The scripts' texts, one a client: a journey of two clients is split at @CLIENT B@."""
    texts = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        if "@CLIENT B@" in lines:
            at = lines.index("@CLIENT B@")
            texts += ["\n".join(lines[:at]) + "\n", "\n".join(lines[at + 1:]) + "\n"]
        else:
            texts.append("\n".join(lines) + "\n")
    return texts


def outcomes(path):
    try:
        with open(path, encoding="utf-8") as f:
            return [l.split()[0] for l in f if l.strip()]
    except OSError:
        return []


def uncooled_game_data(work, weak):
    """A copy of the server's game data (the repository's) in which no boss map cools after a
    win; `weak` leaves every monster and boss one blow's hit points and no strength, so that a
    fight is won."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                          "server")
    target = os.path.join(work, "game-data")
    shutil.copytree(source, target)
    path = os.path.join(target, "bosses.json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    for boss in data.get("bosses", []):
        boss["coolDown"] = 0
        if weak:
            if "worldBossHp" in boss:
                boss["worldBossHp"] = 50
            for monster in boss.get("monsters", []):
                monster.update({"hp": 50, "attack": 1})
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f)
    return target


def watch_fights(clients, outcome_files, fight_seconds, end):
    """Waits for the clients; one whose outcome file gains no battle for `fight_seconds` (from
    its start or its last decided battle) is ended, and told as stalled in that fight."""
    stalled = {}
    seen = {name: (0, time.time()) for name, _, _ in clients}
    while time.time() < end and any(c.poll() is None for _, _, c in clients):
        for name, _, client in clients:
            if client.poll() is not None or not fight_seconds or name not in outcome_files:
                continue
            count = len(outcomes(outcome_files[name]))
            if count != seen[name][0]:
                seen[name] = (count, time.time())
            elif time.time() - seen[name][1] > fight_seconds:
                client.kill()
                stalled[name] = "fight %d not decided in %d s" % (count + 1, fight_seconds)
        time.sleep(1)
    return stalled


def compare(paths, turns):
    """The first disagreement, or None when every client wrote the same lines."""
    lines = []
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                lines.append([l.rstrip("\n") for l in f if l.strip()])
        except OSError:
            return "no digest written by %s" % path
    # A client that reached its last turn first may leave before the other writes it.
    for i, (a, b) in enumerate(zip(*lines)):
        if a != b:
            return "turn %d differs:\n  A %s\n  B %s" % (i + 1, a, b)
    common = min(len(lines[0]), len(lines[1]))
    if common < turns:
        return "only %d turns were seen by both, %d asked for" % (common, turns)
    return None


def past_tutorial(state):
    """Players meet each other past the tutorial battle, unless the seed says otherwise: a new
    actor's tutorial row at its last step, and the island's tutorial mode of a finished one."""
    state.setdefault("newActor", {}).setdefault("tutorialStep", 29)
    state.setdefault("island", {}).setdefault("teachMode", 1)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--server", required=True)
    ap.add_argument("--drive", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--seed")
    ap.add_argument("--script", action="append", required=True)
    ap.add_argument("--delay-ms", action="append", type=int)
    ap.add_argument("--pace", action="append", type=int)
    ap.add_argument("--lag", action="append", default=[])
    ap.add_argument("--lag-seed", type=int, default=1)
    ap.add_argument("--turns", type=int, default=3)
    ap.add_argument("--timeout", type=int, default=900)
    ap.add_argument("--battle-seed", type=int)
    ap.add_argument("--max-rounds", type=int)
    ap.add_argument("--turn-seconds", type=int)
    ap.add_argument("--swipes", type=int, default=0)
    ap.add_argument("--fights", type=int, default=1)
    ap.add_argument("--no-cooling", action="store_true")
    ap.add_argument("--weak-monsters", action="store_true")
    ap.add_argument("--fire")
    ap.add_argument("--plan")
    ap.add_argument("--fight-seconds", type=int, default=0)
    args = ap.parse_args()
    scripts = script_texts(args.script)
    if len(scripts) not in (1, 2):
        ap.error("one or two scripts, one a client")
    plan = None
    if args.plan:
        with open(args.plan, encoding="utf-8") as f:
            plan = [l for l in f.read().splitlines() if l.strip() and not l.startswith("#")]
    delays = (args.delay_ms or [0, 0]) + [0, 0]
    paces = (args.pace or [20, 20]) + [20, 20]
    lags = []
    for spec in args.lag + ["0:0", "0:0"]:
        try:
            percent, most_ms = (int(part) for part in spec.split(":"))
        except ValueError:
            ap.error("--lag takes PERCENT:MS")
        lags.append((percent, most_ms))

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    marks = os.path.join(args.work, "marks")
    os.makedirs(marks)
    http_port, game_port = free_port(), free_port()
    server_cmd = [args.server, "--data-dir", os.path.join(args.work, "server"),
                  "--http-port", str(http_port), "--game-port", str(game_port)]
    if args.no_cooling or args.weak_monsters:
        server_cmd += ["--game-data", uncooled_game_data(args.work, args.weak_monsters)]
    battle = {"seed": args.battle_seed, "maxRounds": args.max_rounds,
              "turnSeconds": args.turn_seconds}
    battle = {key: value for key, value in battle.items() if value is not None}
    state = {}
    if args.seed:
        with open(args.seed, encoding="utf-8") as f:
            state = json.load(f)
    if battle:
        state.setdefault("battle", {}).update(battle)
    past_tutorial(state)
    seed_file = os.path.join(args.work, "seed.json")
    with open(seed_file, "w", encoding="utf-8") as f:
        json.dump(state, f)
    server_cmd += ["--seed", seed_file]
    server_log = open(os.path.join(args.work, "server.log"), "w")
    server = subprocess.Popen(server_cmd, stdout=server_log, stderr=subprocess.STDOUT)
    clients = []
    try:
        if not (wait_for_port(http_port) and wait_for_port(game_port)):
            print("the server did not come up; see", server_log.name)
            return 1
        digests, outcome_files = [], []
        for i, script in enumerate(scripts):
            name = "AB"[i]
            relay_port, directory_port = free_port(), free_port()
            Relay(relay_port, game_port, delays[i] / 1000.0).start()
            directory_relay(directory_port, http_port, relay_port)
            digest = os.path.join(args.work, "digest-%s.txt" % name)
            digests.append(digest)
            outcome = os.path.join(args.work, "outcome-%s.txt" % name)
            text = expand(script, args.fights, args.swipes, len(scripts) == 2,
                          args.fire if i == 0 else None, plan if i == 0 else None)
            if "@OUTCOME@" in text:
                outcome_files.append((name, outcome))
            if lags[i][0] > 0:
                # From the battle on: the road to it keeps its timing, on which the other
                # client's script counts.
                lag = "lag %d %d %d\n" % (args.lag_seed * 2 + i, lags[i][0], lags[i][1])
                text = text.replace("@LAG@\n", lag) if "@LAG@\n" in text else lag + text
            text = text.replace("@LAG@\n", "")
            text = text.replace("@DIGEST@", digest).replace("@PACE@", str(paces[i]))
            text = text.replace("@OUTCOME@", outcome)
            text = text.replace("@MARKS@", marks)
            own_script = os.path.join(args.work, "script-%s.txt" % name)
            with open(own_script, "w", encoding="utf-8") as f:
                f.write(text)
            log = open(os.path.join(args.work, "client-%s.log" % name), "w")
            env = dict(os.environ, PQ_HEADLESS="1", SDL_AUDIODRIVER="dummy")
            clients.append((name, log, subprocess.Popen(
                [args.drive, own_script, "--directory", "127.0.0.1:%d" % directory_port,
                 "--data-dir", os.path.join(args.work, "client-" + name)],
                stdout=log, stderr=subprocess.STDOUT, env=env)))
        failed = False
        end = time.time() + args.timeout
        stalled = watch_fights(clients, dict(outcome_files), args.fight_seconds, end)
        for name, log, client in clients:
            try:
                code = client.wait(max(1, end - time.time()))
            except subprocess.TimeoutExpired:
                client.kill()
                code = "timed out"
            if name in stalled:
                code = stalled[name]
            if name in stalled or (code != 0 and not only_missing_pictures(log.name)):
                print("client %s: %s; see %s" % (name, code, log.name))
                failed = True
        # With no turns asked for, the run checks only that both scripts came through.
        if args.turns > 0 and len(digests) == 2:
            problem = compare(digests, args.turns)
            if problem:
                print(problem)
                failed = True
            elif not failed:
                print("the clients agree on every turn both saw")
        for name, path in outcome_files:
            seen = outcomes(path)
            print("client %s: %d of %d battles decided (%d won, %d lost)" %
                  (name, len(seen), args.fights, seen.count("won"), seen.count("lost")))
            if len(seen) < args.fights:
                failed = True
        return 1 if failed else 0
    finally:
        for _, _, client in clients:
            if client.poll() is None:
                client.kill()
        server.terminate()
        try:
            server.wait(10)
        except subprocess.TimeoutExpired:
            server.kill()


if __name__ == "__main__":
    sys.exit(main())
