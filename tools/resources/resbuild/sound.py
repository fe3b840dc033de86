"""Sounds and music, synthesised from short recipes and encoded to MP3 with lame.

    # file (below gameResources/music/)   recipe   options
    sound/03.mp3      click    pitch=1100
    islandbg.mp3      song     tempo=112 melody="E5 G5 A5 . | ..." bass="C3 . G2 ." chords="C F G C"

Notes are scientific names (C4 is middle C, "#" sharpens, "b" flattens), "." is a rest and
"-" holds the previous note; each token is one step (an eighth note in songs). Noise comes from a
generator seeded by the file name, so the same recipe gives the same bytes."""

import array
import io
import math
import random
import re
import shlex
import subprocess
import sys
import wave

from .errors import SourceError

RATE = 22050
NOTE = re.compile(r"([A-G])([#b]?)(-?\d)")
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(note):
    m = NOTE.fullmatch(note)
    if not m:
        raise ValueError(f"{note!r} is not a note")
    n = SEMITONES[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)] + 12 * (int(m.group(3)) - 4)
    return 440.0 * 2 ** (n / 12)


class Track:
    def __init__(self, seconds):
        self.s = array.array("f", bytes(4 * int(seconds * RATE)))

    def add(self, start, samples):
        i0 = int(start * RATE)
        s = self.s
        for i, v in enumerate(samples, i0):
            if i >= len(s):
                break
            s[i] += v


def tone(f, seconds, wave_kind="sine", attack=0.005, decay=None, volume=0.5, slide=0.0, vibrato=0.0):
    """One note: f in Hz sliding by `slide` octaves, an attack ramp and an exponential decay."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    decay = decay if decay is not None else seconds / 3
    for i in range(n):
        t = i / RATE
        fi = f * 2 ** (slide * t / seconds) * (1 + vibrato * math.sin(2 * math.pi * 6 * t))
        phase += fi / RATE
        p = phase % 1.0
        if wave_kind == "sine":
            v = math.sin(2 * math.pi * p)
        elif wave_kind == "square":
            v = 0.6 if p < 0.5 else -0.6
        elif wave_kind == "triangle":
            v = 4 * abs(p - 0.5) - 1
        elif wave_kind == "saw":
            v = 2 * p - 1
        else:  # bell: a sine with a soft inharmonic partial
            v = math.sin(2 * math.pi * p) + 0.35 * math.sin(2 * math.pi * p * 2.76)
        env = min(1.0, t / attack) * math.exp(-t / decay)
        out[i] = v * env * volume
    _fade_tail(out)
    return out


def noise(seconds, rng, volume=0.5, decay=None, low=0.0):
    """White noise through a one-pole low-pass (low 0..0.99: the higher, the duller)."""
    n = int(seconds * RATE)
    out, y = [0.0] * n, 0.0
    decay = decay if decay is not None else seconds / 3
    for i in range(n):
        y = low * y + (1 - low) * (rng.random() * 2 - 1)
        out[i] = y * volume * math.exp(-(i / RATE) / decay) * min(1.0, i / 60)
    _fade_tail(out)
    return out


def _fade_tail(samples, count=200):
    n = len(samples)
    for k in range(min(count, n)):
        samples[n - 1 - k] *= k / count


def _notes(text):
    return [t for t in text.replace("|", " ").split() if t]


# ----- recipes --------------------------------------------------------------------------------


def r_click(o, rng):
    t = Track(0.09)
    t.add(0, tone(float(o.get("pitch", 1100)), 0.07, "triangle", 0.002, 0.018, 0.7, slide=-0.4))
    t.add(0, noise(0.02, rng, 0.15, 0.005, 0.3))
    return t


def r_pop(o, rng):
    t = Track(0.16)
    t.add(0, tone(float(o.get("pitch", 500)), 0.14, "sine", 0.003, 0.05, 0.8, slide=1.2))
    return t


def r_chime(o, rng):
    notes = _notes(o.get("notes", "C6 G6"))
    step = float(o.get("step", 0.08))
    t = Track(step * len(notes) + 0.7)
    for i, n in enumerate(notes):
        t.add(i * step, tone(freq(n), 0.7, "bell", 0.004, 0.22, 0.35))
    return t


def r_arp(o, rng):
    """Quick notes of a square lead: coins, fanfares, level-ups."""
    notes = _notes(o.get("notes", "C5 E5 G5 C6"))
    step = float(o.get("step", 0.07))
    last = float(o.get("last", 0.35))
    t = Track(step * (len(notes) - 1) + last + 0.05)
    for i, n in enumerate(notes):
        d = last if i == len(notes) - 1 else step * 1.2
        t.add(i * step, tone(freq(n), d, o.get("wave", "square"), 0.004, d / 2.5, 0.32))
        t.add(i * step, tone(freq(n) * 2, d, "sine", 0.004, d / 3, 0.12))
    return t


def r_whoosh(o, rng):
    d = float(o.get("length", 0.35))
    t = Track(d + 0.05)
    t.add(0, noise(d, rng, 0.7, d / 2, float(o.get("dull", 0.8))))
    t.add(0, tone(float(o.get("pitch", 300)), d, "sine", d / 3, d / 2, 0.2, slide=float(o.get("slide", 1.0))))
    return t


def r_boom(o, rng):
    d = float(o.get("length", 0.9))
    t = Track(d + 0.05)
    t.add(0, noise(d, rng, 0.9, d / 4, 0.93))
    t.add(0, tone(float(o.get("pitch", 90)), d, "sine", 0.003, d / 3, 0.8, slide=-1.5))
    t.add(0, noise(0.05, rng, 0.5, 0.02, 0.2))
    return t


def r_zap(o, rng):
    d = float(o.get("length", 0.3))
    t = Track(d + 0.05)
    t.add(0, tone(float(o.get("pitch", 1400)), d, "saw", 0.002, d / 2, 0.3, slide=-2.2, vibrato=0.02))
    return t


def r_thud(o, rng):
    t = Track(0.25)
    t.add(0, tone(float(o.get("pitch", 140)), 0.22, "sine", 0.002, 0.06, 0.9, slide=-0.8))
    t.add(0, noise(0.06, rng, 0.3, 0.02, 0.85))
    return t


def r_song(o, rng):
    """A looping tune: melody (square lead), bass (triangle), chords (soft pad) and drums
    ("k" kick, "s" snare, "h" hat, "." nothing), one token a step."""
    tempo = float(o.get("tempo", 110))
    step = 60.0 / tempo / 2
    melody, bass = _notes(o.get("melody", "")), _notes(o.get("bass", ""))
    drums = _notes(o.get("drums", ""))
    chords = _notes(o.get("chords", ""))
    steps = max(len(melody), len(bass), len(drums), len(chords) * 8)
    if steps == 0:
        raise ValueError("a song needs notes")
    t = Track(steps * step)

    def voice(tokens, kind, volume, octave=1.0, length=1.0):
        i = 0
        while i < len(tokens):
            tok = tokens[i]
            hold = 1
            while i + hold < len(tokens) and tokens[i + hold] == "-":
                hold += 1
            if tok not in (".", "-"):
                d = step * hold * length
                t.add(i * step, tone(freq(tok) * octave, d, kind, 0.01, d * 0.8, volume))
            i += hold

    voice(melody, "square", 0.16, length=0.95)
    voice(melody, "sine", 0.1, 2.0, 0.95)
    voice(bass, "triangle", 0.42)
    chord_notes = {"C": ("C4", "E4", "G4"), "F": ("F4", "A4", "C5"), "G": ("G4", "B4", "D5"), "Am": ("A4", "C5", "E5"),
                   "Dm": ("D4", "F4", "A4"), "Em": ("E4", "G4", "B4"), "Bb": ("Bb3", "D4", "F4"), "E": ("E4", "G#4", "B4")}
    for ci, name in enumerate(chords):
        if name not in chord_notes:
            raise ValueError(f"unknown chord {name!r}")
        for n in chord_notes[name]:
            t.add(ci * 8 * step, tone(freq(n), 8 * step, "triangle", 0.08, 8 * step, 0.05))
    for i, d in enumerate(drums):
        if d == "k":
            t.add(i * step, tone(110, 0.18, "sine", 0.002, 0.05, 0.7, slide=-1.2))
        elif d == "s":
            t.add(i * step, noise(0.14, rng, 0.35, 0.05, 0.35))
        elif d == "h":
            t.add(i * step, noise(0.04, rng, 0.12, 0.012, 0.0))
    return t


RECIPES = {"click": r_click, "pop": r_pop, "chime": r_chime, "arp": r_arp, "whoosh": r_whoosh,
           "boom": r_boom, "zap": r_zap, "thud": r_thud, "song": r_song}


def parse(path, text=None):
    if text is None:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    out = []
    for number, raw in enumerate(text.splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        words = shlex.split(raw, comments=True)
        if len(words) < 2 or not words[0].endswith(".mp3"):
            raise SourceError(path, number, "expected: FILE.mp3 RECIPE [options]")
        if words[1] not in RECIPES:
            raise SourceError(path, number, f"unknown recipe {words[1]!r} (known: {', '.join(sorted(RECIPES))})")
        opts = {}
        for w in words[2:]:
            if "=" not in w:
                raise SourceError(path, number, f"options are key=value: {w!r}")
            k, v = w.split("=", 1)
            opts[k] = v
        out.append((number, words[0], words[1], opts))
    return out


def render(name, recipe, options):
    """The MP3 bytes of one recipe."""
    rng = random.Random(name)
    track = RECIPES[recipe](options, rng)
    peak = max(1e-6, max(abs(v) for v in track.s))
    gain = min(1.0, 0.89 / peak) * 32767
    pcm = array.array("h", (int(max(-32767, min(32767, v * gain))) for v in track.s))
    if sys.byteorder == "big":
        pcm.byteswap()
    wav = io.BytesIO()
    with wave.open(wav, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    bitrate = "64" if recipe == "song" else "48"
    done = subprocess.run(["lame", "--quiet", "-m", "m", "-b", bitrate, "--noreplaygain", "-", "-"],
                          input=wav.getvalue(), capture_output=True, check=False)
    if done.returncode != 0 or not done.stdout:
        raise RuntimeError(f"lame failed on {name}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout
