#pragma once
/// Runs the application headless on a virtual clock and drives it with a script: the engine of
/// the `pelloquin-drive` tool. One command a line, coordinates in design points with y up:
///
///   tap X Y              press, hold two frames, release, two frames
///   quick-taps on|off    from now on every tap presses and releases within one frame (as a
///                        quick click or a touchpad tap does), then runs four frames
///   tap-text TEXT        tap the centre of the visible label showing TEXT (or of the menu item
///                        holding it)
///   tap-item TAG         run until a visible menu item with TAG is on screen, then tap its
///                        centre (for picture buttons whose place depends on timing)
///   drag X1 Y1 X2 Y2     press, move in steps one frame apart, release
///   pinch X Y SPREAD     two fingers beside (X, Y) press, hold, move apart by SPREAD points
///                        (together when negative) in steps, hold, release
///   type TEXT            text to the focused field ("\n" in TEXT is return)
///   frames N             run N frames
///   wait-scene TAG       run until the running scene's tag is TAG
///   wait-text TEXT       run until a visible label shows TEXT ("Level 2*": a text starting so)
///   wait-node NAME       run until a visible node describes itself as NAME (as `tree` prints;
///                        a node that shows a text, a message box say, also by its kind alone)
///   wait-gone NAME       run until no visible node describes itself as NAME
///   shot FILE.png        draw the next frame and write it
///   tree                 print the visible nodes with texts and boxes
///   check-texts          fail when a visible label leaves the screen or the panel behind it,
///                        overlaps another, is partly covered by a picture of its layer or has
///                        too little contrast with what lies behind it (each fault a line)
///   text-walk on|off     from now on every shot checks the texts as check-texts does (on from
///                        the start when the environment sets PQ_TEXT_WALK=1; with
///                        PQ_TEXT_WALK=report the faults are written and the run goes on;
///                        PQ_TEXT_WALK=fail writes them too and fails the run at its end;
///                        with PQ_LONG_TEXTS=1 every label is laid out as a longer text,
///                        while commands still find it by the text it holds)
///   stats                one JSON line of counters
///   setting KEY VALUE    a stored setting: true and false are booleans, anything else text
///   relaunch             end the application and launch it again on the same data folder, as
///                        a second start of the game would (the local server keeps running)
///   relaunch after SECONDS  the same, with the game closed for SECONDS of the virtual clock
///                        (the local server's clock runs on meanwhile)
///   server stop|start    take the local game server down, or bring it back on its port
///   directory stop|start the same for the address directory and the resource service
///   directory latest V   the directory announces V as the latest client version
///   browse-link [confirm] load the last link the client asked to open in a headless
///                        browser (chromium) and wait until it is done; with `confirm` the link
///                        ends in "#confirm", which a payment page takes as a press of its
///                        confirm button
///   pack newer BYTES     offer a new resource pack holding BYTES bytes of files
///   pack broken BYTES    the same with an entry the client must refuse to unpack
///   pack cut BYTES       the next pack transfer breaks off after BYTES bytes
///   pack rate BYTES      packs go out at BYTES a second (0: at full speed)
///   pace N               the virtual clock may run at most N times faster than real time
///                        (20 unless set), so two clients can play one battle at different paces
///   digest FILE          from now on, each turn of a battle appends to FILE, as the turn
///                        starts, the battle's digest as the turn before left it (one line a turn)
///   wait-round N         run until the battle's round counter reaches N (turns take real time:
///                        this wait lasts ten times as long as the others)
///   tap-until-scene X Y TAG  tap (X, Y) once a second until the running scene's tag is TAG (a
///                        start that another client's readiness decides)
///   tap-until-node X Y NAME  the same until a visible node describes itself as NAME (as long
///                        as wait-game-over waits: a way back that a battle's end decides)
///   lag SEED PERCENT MS  from now on PERCENT of the frames, picked by a generator seeded with
///                        SEED, end with a real pause of 1 to MS milliseconds, as the frames
///                        of a client on a loaded machine come late (lag 0 0 0: no pauses)
///   wait-real SECONDS    from now on every wait lasts at least SECONDS real seconds (10 unless
///                        set), for steps that wait on another client
///   wait-own-turn        run until the battle waits for the local player's input: the own
///                        hero's turn, standing, the heads-up display open to touches (as long
///                        as wait-round waits: the turns before take real time)
///   wait-rival-turn      run until the battle's turn is another fighter's (as long as well)
///   wait-game-over       run until the battle is decided (a whole battle's length: a hundred
///                        times as long as the other waits)
///   aim DX DY [FILE.png] the own hero's slingshot: press on the hero's body, pull the finger
///                        DX DY points away in steps, release (the shot leaves the other way);
///                        with FILE, a shot of the drawn aim just before the release
///   hold-hero DX DY N    press DX DY points from the own hero's body, hold N frames, release
///   fire-until-game-over [tap X Y ...] DX DY [DX DY ...]  at each own turn until the battle
///                        is decided, aim as `aim` does with the next of the pairs, round and
///                        round; with taps, first tap each (the bottom bar's skills to arm)
///   ai-hero [monsters]   from now on the client's AI plays the own hero of every boss-map
///                        fight, as it plays the heroes the server hands it; with `monsters`
///                        at its best aim and at the nearest boss (or monster) as if its side
///                        had hit it last, so that a hero without opponents fires at them
///   battle-stats         one JSON line of the boss-map battles' frames so far: own CPU a
///                        frame (50th, 99th percentile, worst), draw calls a frame, how many
///                        times faster than real time they ran, the most monsters standing and
///                        the most nodes on the battle layer at once
///   outcome FILE         from now on, each decided battle appends "won" or "lost" and its
///                        round to FILE (one line a battle)
///   mark FILE            writes FILE, a mark that another client's script waits for
///   wait-mark FILE       run until FILE exists: a step another client's script has reached,
///                        where a journey of two clients meets rather than at a guessed time
///                        (as long as wait-round waits)
///   open-entry NAME      opens the navigation entry NAME: a screen (its usual tag, or one that
///                        takes no arguments) in place of the running scene, a popup or a panel
///                        over it (for what no screen opens, or only another client's touch)
///   steps NAME           runs the lines of NAME.steps beside the script, as if they stood
///                        here (a road several scripts take; NAME is a plain name)
///   monkey SEED FRAMES [LOG]  play FRAMES frames of touches chosen by a generator seeded with
///                        SEED, at random times: taps on the buttons on screen (those of the
///                        topmost popup first) and anywhere, drags, pinches, back presses (the
///                        close or return button of the topmost layer), typed texts and, at
///                        the own turn of a battle, aims. Each touch goes to LOG (standard
///                        output without it) as the driver command it was, after a comment
///                        with its frame, so that the log replays the run. Now and then, and
///                        whenever it ends, the application is launched again. The run fails, after
///                        its frames, when a loading notice stayed a minute or a screen took no
///                        touch for a while
///
/// The server commands need the local server of this process (no `--directory`).
/// Blank lines and lines starting with '#' are skipped. Input goes through the real touch
/// dispatcher; frames are rasterised only for shots. The run fails on an unknown command, a
/// wait that times out, and, at the end, when any picture, animation or text was missing.
#include "base/Random.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class Image;
}

namespace pq {

class ScriptDriver {
public:
    /// Frames a wait runs before it fails.
    static constexpr int kWaitFrames = 1800;

    ScriptDriver(std::ostream& out, std::ostream& err);
    /// The real time that a wait lasts at least, beside its frames (10 s; tests of the
    /// driver itself choose less).
    void setWaitRealMs(int64_t ms) { waitRealMs_ = ms; }
    /// What `relaunch` does: ends the application, lets the clock run for the seconds it stays
    /// closed and starts it again; false with a reason when it could not start again.
    using Relauncher = std::function<bool(std::string& error, int64_t closedSeconds)>;
    void setRelauncher(Relauncher relauncher) { relaunch_ = std::move(relauncher); }
    /// The folder `pack newer` writes its packs into.
    void setWorkFolder(std::string folder) { workFolder_ = std::move(folder); }
    /// Draws every frame (and keeps drawing after a shot), timing the boss battle's frames.
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    /// Where shots land (the working folder by default); set by the tool that runs the driver,
    /// never by a script.
    void setShotFolder(std::filesystem::path folder) { shotFolder_ = std::move(folder); }
    /// The folder of the running script, where `steps` finds its files.
    void setScriptFolder(std::filesystem::path folder) { scriptFolder_ = std::move(folder); }
    /// Runs one command line; false ends the run (the reason went to the error stream).
    bool run(const std::string& line);
    /// Runs every line of a script; the process exit code (0 when all passed).
    int runScript(std::istream& script);
    /// Missing resources reported so far.
    const std::vector<std::string>& missing() const { return missing_; }
    void noteMissing(std::string what) { missing_.push_back(std::move(what)); }
    /// Steps one frame on the virtual clock.
    void frame();

private:
    /// The words after a line's command.
    struct Args;
    /// A script command: its name, the shape of its arguments (what the error shows when a
    /// line does not fit it) and what it does.
    struct Command {
        std::string_view name;
        std::string_view shape;
        bool (*run)(ScriptDriver& driver, Args& args);
    };
    /// Every command, in the order of the list above.
    static const Command kCommands[];
    /// Reports a line whose arguments do not fit its command: the command's shape, or `why`.
    bool bad(const Args& args, std::string_view why = {});

    std::filesystem::path shotFolder_;
    std::filesystem::path scriptFolder_;
    /// How deep `steps` files run inside each other.
    int stepsDepth_ = 0;
    bool runSteps(const std::string& name);
    /// Opens a navigation entry by its name: a screen in place of the running scene, a popup or
    /// a panel over it. For what no screen of the game opens, or only another client's touch.
    bool openEntry(const std::string& name);
    bool tap(float x, float y);
    /// With `beforeRelease`, a shot of the frame before the finger lifts.
    bool drag(float x1, float y1, float x2, float y2, const std::string& beforeRelease = {});
    bool pinch(float x, float y, float spread);
    /// Press at (x, y), hold for `frames` frames, release.
    bool hold(float x, float y, int frames);
    /// The own hero's body centre on the screen (design points, y up); false outside a battle.
    bool ownHeroCentre(float& x, float& y) const;
    /// Whether the battle waits for the local player's touches.
    bool ownTurnOpen() const;
    /// Whether the battle's turn is another fighter's than the own hero.
    bool rivalTurn() const;
    bool waitScene(int tag);
    bool waitText(const std::string& text);
    bool waitNode(const std::string& name);
    bool waitGone(const std::string& name);
    bool mark(const std::string& file);
    bool waitMark(const std::string& file);
    bool tapText(const std::string& text);
    /// Waits for a visible menu item with `tag` and taps it.
    bool tapItem(int tag);
    void type(const std::string& text);
    /// Taps (x, y) once a second until the running scene is `tag` (`tap-until-scene`) or, when
    /// `name` is given, until a visible node describes itself as `name`.
    bool tapUntil(const std::vector<eng::Vec2>& points, int tag, const std::string& name);
    bool waitRound(int round);
    bool waitGameOver();
    /// Waits for the own turn, or with `own` false for another fighter's.
    bool waitTurn(bool own);
    /// The own hero's centre for `command`; false, with the reason, outside a battle.
    bool ownHeroFor(std::string_view command, float& x, float& y);
    /// At each own turn until the battle is decided: the taps, then the next of the aims.
    bool fireUntilGameOver(const std::vector<std::pair<float, float>>& taps,
                           const std::vector<std::pair<float, float>>& aims);
    /// Runs frames until `done` holds; false when the wait ran out.
    bool waitUntil(const std::function<bool()>& done);
    bool shot(const std::string& file);
    /// The text check of the screen as it stands; false with the faults on the error stream.
    /// `frame`: the frame as shot, when there is one.
    bool checkTexts(const std::string& where, const eng::Image* frame = nullptr);
    bool textWalk_ = false;
    bool quickTaps_ = false;
    /// The walk only reports its faults (PQ_TEXT_WALK=report), for a survey of every screen.
    bool textWalkReports_ = false;
    bool textWalkListed_ = false;
    /// The walk lists its faults and the run goes on, but fails at its end when there was one
    /// (PQ_TEXT_WALK=fail), so that one run names every label at fault.
    bool textWalkFails_ = false;
    size_t textWalkFaults_ = 0;
    /// Leaves a shot and the texts on screen of the line that failed.
    void recordFailure();
    void tree();
    void stats();
    void battleStats();
    bool setting(const std::string& key, const std::string& value);
    bool relaunch(int64_t closedSeconds = 0);
    /// Loads the last link the client asked to open in a headless browser; with `confirm`
    /// the link asks its page to press its confirm button as it loads.
    bool browseLink(bool confirm);
    bool serverCommand(const std::string& what, const std::string& action,
                       const std::string& value);
    bool packCommand(const std::string& action, long long bytes);
    /// The battle's round counter now, -1 outside a battle.
    int battleRound() const;
    /// Appends the digest line when a turn begins.
    void recordDigest();
    /// Hands the own boss-map hero to the AI once it stands on a field (`ai-hero`); with
    /// `ai-hero monsters` the AI shoots as well as it can at the nearest boss or monster.
    void handOwnHeroToAi();
    /// Appends the battle's outcome once it is decided.
    void recordOutcome();
    /// The random-touch run of `monkey`.
    bool monkey(uint64_t seed, int64_t frames, const std::string& logFile);

    std::ostream& out_;
    std::ostream& err_;
    int64_t waitRealMs_ = 10000;
    std::vector<std::string> missing_;
    std::vector<double> frameMs_;
    Relauncher relaunch_;
    std::string workFolder_;
    int packsWritten_ = 0;
    /// Real and virtual milliseconds when the run began, for the pacing limit in `frame`.
    int64_t realStartMs_ = -1;
    int64_t virtualStartMs_ = 0;
    int lineNumber_ = 0;
    /// Frames run since the driver began, across relaunches.
    int64_t framesRun_ = 0;
    int64_t maxSpeedup_ = 20;
    /// The pauses of `lag`: their dice, the share of frames paused and the longest pause.
    Random48 lagDice_;
    int lagPercent_ = 0;
    int lagMostMs_ = 0;
    std::string digestFile_;
    int digestTurn_ = 0;
    std::vector<double> battleFrameMs_, battleDrawCalls_;
    /// Drawing every frame (a benchmark's drive): the boss battle's wall time a frame, its
    /// drawing finished, and the highest resident size seen.
    bool drawEveryFrame_ = false;
    std::vector<double> battleWallMs_;
    double peakRssMiB_ = 0;
    size_t mostMonsters_ = 0, mostBattleNodes_ = 0;
    bool aiHero_ = false, aiAtMonsters_ = false;
    /// The level of a sharpshooting AI hero (the AI aims best from here on).
    static constexpr int kSharpshooterLevel = 60;
    /// The twins' shield, a monster that is no target.
    static constexpr int kTwinShieldKind = 6;
    std::string outcomeFile_;
    /// The battle whose outcome was written last (not owned).
    const void* decidedBattle_ = nullptr;
    /// The battle's queued next-turn event seen at the end of the last frame (not owned).
    const void* pendingTurn_ = nullptr;
};

/// The tool's whole run: options, headless context, application, script.
int runDriveTool(int argc, const char* const* argv);

} // namespace pq
