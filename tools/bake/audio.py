"""Sounds: recipe tables, spoken lines and scores, levelled by role and encoded as MP3.

Everything is worked on as mono (stereo for music) 32-bit float at 44.1 kHz, which is also the
rate the game opens the mixer at, so nothing is resampled when it plays."""

import array
import collections
import math
import os
import re
import shlex
import subprocess
import tempfile

import midi
from common import BakeError

RATE = 44100
# The Fluid (R3) Mono sound font, as the fluidr3mono-gm-soundfont package installs it.
SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
FESTIVAL_VOICE = "(voice_cmu_us_slt_arctic_hts)"

# Loudness aimed at, in LUFS, and the highest peak allowed, in dBFS, by role.
TARGETS = {"voice": -18.0, "effect": -20.0, "loop": -25.0, "music": -24.0}
PEAK_LIMIT = -1.5
# What a recipe may ask for instead of its role's loudness.
LOUDNESS_RANGE = (-36.0, -14.0)
# The codec may overshoot what it is given; what a player decodes must stay under this.
DECODED_PEAK_LIMIT = -1.2
OVERSAMPLING = 4
# How near its loudness a sound must land (LU), and how many times the gain is put right.
LEVEL_TOLERANCE = 0.1
LEVEL_TRIES = 4
SILENT_PEAK = -45.0
# Samples of the loop itself encoded before and after it, so the encoder sees the join.
LOOP_GUARD = 1152

# General MIDI programs by the names our recipes use.
INSTRUMENTS = {
    "piano": 0, "bright piano": 1, "harpsichord": 6, "celesta": 8, "glockenspiel": 9, "music box": 10,
    "vibraphone": 11, "marimba": 12, "xylophone": 13, "tubular bells": 14, "organ": 16, "accordion": 21,
    "nylon guitar": 24, "steel guitar": 25, "acoustic bass": 32, "finger bass": 33, "pizzicato": 45,
    "harp": 46, "timpani": 47, "strings": 48, "choir": 52, "voice oohs": 53, "orchestra hit": 55,
    "trumpet": 56, "trombone": 57, "muted trumpet": 59, "brass": 61, "clarinet": 71, "flute": 73,
    "recorder": 74, "pan flute": 75, "whistle": 78, "ocarina": 79, "kalimba": 108, "steel drums": 114,
    "woodblock": 115, "taiko": 116, "melodic tom": 117, "synth drum": 118, "reverse cymbal": 119,
    "fret noise": 120, "breath": 121, "seashore": 122, "bird": 123, "telephone": 124, "helicopter": 125,
    "applause": 126, "gunshot": 127,
}
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def run(cmd, source, data=None):
    """Runs one tool; its complaint becomes the bake's, naming the source."""
    try:
        done = subprocess.run(cmd, input=data, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(source, f"the tool {cmd[0]} is not installed")
    if done.returncode != 0:
        err = done.stderr.decode(errors="replace").strip().splitlines()
        raise BakeError(source, f"{os.path.basename(cmd[0])} failed: {' / '.join(err[-3:])}")
    return done.stdout


def sox_samples(source, inputs, effects, channels=1):
    """Runs sox and returns its output as floats."""
    cmd = ["sox", "-V1", "-R"] + inputs + ["-t", "f32", "-r", str(RATE), "-c", str(channels), "-"] + effects
    out = run(cmd, source)
    samples = array.array("f")
    samples.frombytes(out[: len(out) // 4 * 4])
    return samples


def filter_samples(source, samples, effects, channels=1):
    """Passes floats through a chain of sox effects."""
    if not effects:
        return samples
    cmd = ["sox", "-V1", "-R", "-t", "f32", "-r", str(RATE), "-c", str(channels), "-"]
    cmd += ["-t", "f32", "-r", str(RATE), "-c", str(channels), "-"] + effects
    out = run(cmd, source, samples.tobytes())
    result = array.array("f")
    result.frombytes(out[: len(out) // 4 * 4])
    return result


def parse_key(text, where):
    """A MIDI key number or a note name such as C5 or F#4 (C4 is middle C, 60)."""
    if text.isdigit():
        key = int(text)
    else:
        m = re.fullmatch(r"([A-Ga-g])([#b]?)(-?\d)", text)
        if not m:
            raise BakeError(where, f"'{text}' is not a note")
        key = 12 * (int(m.group(3)) + 1) + NOTE_NAMES[m.group(1).upper()]
        key += {"#": 1, "b": -1, "": 0}[m.group(2)]
    if not 0 <= key <= 127:
        raise BakeError(where, f"note '{text}' is out of range")
    return key


# ---------------------------------------------------------------- recipes

def parse_recipes(path, text):
    """Reads a recipe table into a list of sound definitions (dicts)."""
    sounds = []
    current = None
    for number, raw in enumerate(text.splitlines(), 1):
        where = f"{path}:{number}"
        # Only whole lines are comments: a sharp in a note name is no comment.
        line = "" if raw.lstrip().startswith("#") else raw.rstrip()
        if not line.strip():
            continue
        if not raw[0].isspace():
            head, _, rest = line.partition(":")
            if head.strip() != "sound" or not rest.strip():
                raise BakeError(where, "expected 'sound: <file name>[, <other name> ...]'")
            names = [n.strip() for n in rest.split(",")]
            for name in names:
                if not name.endswith(".mp3"):
                    raise BakeError(where, f"'{name}' must end in .mp3")
            current = {"names": names, "where": where, "role": None, "length": None, "loudness": None,
                       "layers": [], "mix": []}
            sounds.append(current)
            continue
        if current is None:
            raise BakeError(where, "a recipe line comes before any 'sound:'")
        line = line.strip()
        key, _, value = line.partition(":")
        key = key.strip()
        value = value.strip()
        if key == "role":
            if value not in ("effect", "loop"):
                raise BakeError(where, f"role '{value}' is not one of effect, loop")
            current["role"] = value
        elif key == "length":
            current["length"] = _number(value, where)
        elif key == "loudness":
            # A sound of a kind that sits apart from the rest of its role (the small clicks of a
            # tool taken up) names its own level.
            try:
                current["loudness"] = float(value)
            except ValueError:
                raise BakeError(where, f"'{value}' is not a number")
            if not LOUDNESS_RANGE[0] <= current["loudness"] <= LOUDNESS_RANGE[1]:
                raise BakeError(where, f"loudness runs from {LOUDNESS_RANGE[0]:g} to {LOUDNESS_RANGE[1]:g} LUFS")
        elif key == "mix":
            current["mix"] = _effects(value, where)
        elif key.startswith("at "):
            current["layers"].append(_layer(_number(key[3:], where), value, where))
        else:
            raise BakeError(where, f"unknown recipe line '{line}'")
    for sound in sounds:
        where = sound["where"]
        if sound["role"] is None:
            raise BakeError(where, "the recipe names no role")
        if not sound["layers"]:
            raise BakeError(where, "the recipe has no layers")
        if sound["role"] == "loop" and not sound["length"]:
            raise BakeError(where, "a loop needs 'length: <seconds>'")
    return sounds


def _number(text, where):
    try:
        value = float(text)
    except ValueError:
        raise BakeError(where, f"'{text}' is not a number")
    if value < 0 or math.isinf(value) or math.isnan(value):
        raise BakeError(where, f"'{text}' must be a number from 0 up")
    return value


def _effects(text, where):
    try:
        return shlex.split(text)
    except ValueError as e:
        raise BakeError(where, f"cannot read effects '{text}': {e}")


def _layer(start, text, where):
    source, _, effects = text.partition("->")
    words = _effects(source, where)
    if len(words) < 3 or words[0] not in ("synth", "note"):
        raise BakeError(where, "a layer is 'synth <seconds> <sox synth arguments>' or "
                        "'note <seconds> <instrument> <keys> [velocity]'")
    layer = {"start": start, "kind": words[0], "dur": _number(words[1], where), "effects": _effects(effects, where)}
    if layer["dur"] <= 0:
        raise BakeError(where, "a layer must last longer than 0 s")
    if words[0] == "synth":
        layer["args"] = words[2:]
    else:
        rest = words[2:]
        # Instrument names may hold spaces: take words until one reads as a note.
        for split in range(1, len(rest) + 1):
            name = " ".join(rest[:split])
            if name in INSTRUMENTS:
                break
        else:
            raise BakeError(where, f"unknown instrument in '{source.strip()}'")
        tail = rest[split:]
        if not tail or len(tail) > 2:
            raise BakeError(where, "a note layer needs its keys (e.g. C5,E5) and may give a velocity")
        layer["program"] = INSTRUMENTS[name]
        layer["keys"] = [parse_key(k, where) for k in tail[0].split(",")]
        layer["velocity"] = int(_number(tail[1], where)) if len(tail) == 2 else 100
        if not 1 <= layer["velocity"] <= 127:
            raise BakeError(where, "velocity runs from 1 to 127")
    return layer


def render_recipe(sound, workdir):
    """Renders a recipe's layers and mix into float samples (before levelling)."""
    where = sound["where"]
    loop = sound["length"] if sound["role"] == "loop" else None
    crossfade = 0.15
    mixed = array.array("f")

    def add(samples, start):
        offset = round(start * RATE)
        if len(mixed) < offset + len(samples):
            mixed.extend([0.0] * (offset + len(samples) - len(mixed)))
        for i, value in enumerate(samples):
            mixed[offset + i] += value

    notes = [layer for layer in sound["layers"] if layer["kind"] == "note"]
    for layer in sound["layers"]:
        if layer["kind"] != "synth":
            continue
        dur = layer["dur"]
        fades = []
        if loop and layer["start"] == 0 and dur >= loop:
            # A sustained layer of a loop overlaps its own start, faded across the join.
            dur = loop + crossfade
            fades = ["fade", "q", str(crossfade), str(dur), str(crossfade)]
        samples = sox_samples(where, ["-n"], ["synth", str(dur)] + layer["args"] + fades + layer["effects"])
        add(samples, layer["start"])
    # Notes that share effects are rendered in one pass of the synthesizer.
    groups = {}
    for layer in notes:
        groups.setdefault(tuple(layer["effects"]), []).append(layer)
    for effects, layers in groups.items():
        channels = {}
        events = []
        for layer in layers:
            chan = channels.setdefault(layer["program"], len(channels))
            if chan >= 9:
                chan += 1  # channel 10 is the drum kit
            for key in layer["keys"]:
                events.append((layer["start"], layer["dur"], chan, layer["program"], key, layer["velocity"]))
        mid = os.path.join(workdir, "notes.mid")
        wav = os.path.join(workdir, "notes.wav")
        midi.write_notes(mid, events, tail=1.5)
        render_midi(where, mid, wav)
        # The render keeps the notes at their times from 0; its first note's lead is cut by time, not
        # by level, since the synthesizer's output is never quite silent and a later first note
        # would otherwise come twice as late.
        lead = min(layer["start"] for layer in layers)
        samples = sox_samples(where, [wav], ["remix", "-", "trim", f"{lead:.6f}"] + list(effects))
        add(samples, lead)
    if sound["mix"]:
        # Room for the tail of a reverb or echo; the silence left over is trimmed below.
        mixed.extend([0.0] * RATE)
        mixed = filter_samples(where, mixed, sound["mix"])
    if loop:
        mixed = quiet_join(fold(mixed, round(loop * RATE)))
    else:
        mixed = trim_lead(mixed)
        mixed = trim_tail(mixed)
    return mixed


def render_midi(where, mid, wav, stereo=False):
    # FluidSynth only warns when it cannot load a sound font, then plays whatever default font the
    # machine has, or silence: either would quietly change every instrument, so both are faults.
    if not os.path.isfile(SOUNDFONT):
        raise BakeError(where, f"the sound font {SOUNDFONT} is not installed")
    cmd = ["fluidsynth", "-q", "-n", "-i", "-r", str(RATE), "-g", "0.5", "-F", wav,
           "-o", "synth.default-soundfont="]
    if not stereo:
        cmd += ["-o", "synth.audio-channels=1"]
    try:
        done = subprocess.run(cmd + [SOUNDFONT, mid], capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(where, "the tool fluidsynth is not installed")
    complaint = done.stderr.decode(errors="replace")
    if done.returncode != 0 or "not a SoundFont" in complaint or "Failed to load SoundFont" in complaint:
        raise BakeError(where, f"fluidsynth could not play with {SOUNDFONT}: {complaint.strip()[-300:]}")


def fold(samples, period):
    """Wraps everything past one period back onto its start, as the sound will be heard looping."""
    out = array.array("f", samples[:period])
    if len(out) < period:
        out.extend([0.0] * (period - len(out)))
    for start in range(period, len(samples), period):
        for i, value in enumerate(samples[start : start + period]):
            out[i] += value
    return out


def quiet_join(samples, window=220, quiet=0.01):
    """Turns a loop round so that it starts, and so ends, at a zero crossing by its quietest 5 ms.

    A loop is heard from its first sample at every start and resume: one that starts partway up a
    wave clicks there. The sound itself does not change, only where its period begins; a loop that
    already starts and ends near silence is left as it is."""
    n = len(samples)
    peak = max((abs(x) for x in samples), default=0.0)
    ends = list(samples[:16]) + list(samples[-16:])
    if n < 4 * window or peak == 0 or max(abs(x) for x in ends) <= quiet * peak:
        return samples
    # The energy of every window of the period, read round the join.
    squares = [x * x for x in samples]
    energy = sum(squares[-window // 2 :]) + sum(squares[: window - window // 2])
    quietest, least = 0, energy
    for i in range(1, n):
        energy += squares[(i + window - window // 2 - 1) % n] - squares[(i - window // 2 - 1) % n]
        if energy < least:
            quietest, least = i, energy
    # About that window, the crossing whose two samples are nearest zero.
    best, start = None, quietest
    for i in range(quietest - 2 * window, quietest + 2 * window):
        a, b = samples[(i - 1) % n], samples[i % n]
        if (a <= 0 < b or b <= 0 < a) and (best is None or abs(a) + abs(b) < best):
            best, start = abs(a) + abs(b), i % n
    return samples[start:] + samples[:start]


def trim_lead(samples, threshold=0.001):
    """Drops the silence before an effect starts."""
    for i, value in enumerate(samples):
        if abs(value) > threshold:
            return samples[max(0, i - 16) :]
    return samples


def trim_tail(samples, threshold=0.0003):
    for i in range(len(samples) - 1, -1, -1):
        if abs(samples[i]) > threshold:
            end = min(len(samples), i + 256)
            out = samples[:end]
            # A short fade keeps the cut from clicking.
            fade = min(256, len(out))
            for k in range(fade):
                out[len(out) - fade + k] *= 1.0 - k / fade
            return out
    return samples


# ---------------------------------------------------------------- voices

def parse_voices(path, text):
    """Reads a voice table: speaker lines and spoken lines."""
    speakers = {}
    lines = []
    for number, raw in enumerate(text.splitlines(), 1):
        where = f"{path}:{number}"
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("speaker "):
            name, _, settings = line[8:].partition(":")
            name = name.strip()
            values = {"pitch": 0.0, "tempo": 1.0}
            for item in settings.split(","):
                key, _, value = item.strip().partition(" ")
                if key not in values:
                    raise BakeError(where, f"a speaker has pitch and tempo, not '{item.strip()}'")
                try:
                    values[key] = float(value)
                except ValueError:
                    raise BakeError(where, f"'{value}' is not a number")
            if not 0.5 <= values["tempo"] <= 2.0 or abs(values["pitch"]) > 1200:
                raise BakeError(where, "pitch runs within ±1200 cents and tempo from 0.5 to 2")
            speakers[name] = dict(values, where=where)
            continue
        cells = [c.strip() for c in line.split("|")]
        if len(cells) != 3 or not all(cells):
            raise BakeError(where, "expected '<file names> | <speaker> | <spoken text>'")
        names = [n.strip() for n in cells[0].split(",")]
        for name in names:
            if not name.endswith(".mp3"):
                raise BakeError(where, f"'{name}' must end in .mp3")
        lines.append({"names": names, "speaker": cells[1], "text": cells[2], "where": where, "role": "voice"})
    return speakers, lines


def render_voice(line, speaker, workdir):
    where = line["where"]
    text_file = os.path.join(workdir, "line.txt")
    wav = os.path.join(workdir, "line.wav")
    with open(text_file, "w") as f:
        f.write(line["text"] + "\n")
    run(["text2wave", "-eval", FESTIVAL_VOICE, text_file, "-o", wav], where)
    effects = ["highpass", "80"]
    if speaker["pitch"]:
        effects += ["pitch", str(speaker["pitch"])]
    if speaker["tempo"] != 1.0:
        effects += ["tempo", "-s", str(speaker["tempo"])]
    # Gentle compression evens the words out so the line can be loud without peaking.
    effects += ["compand", "0.01,0.2", "6:-40,-40,-25,-20,-10,-12,0,-8", "-2"]
    samples = sox_samples(where, [wav], effects)
    return trim_tail(trim_lead(samples))


# ---------------------------------------------------------------- music

def render_score(path, workdir):
    """Renders an ABC score in stereo, folded into one seamless pass."""
    mid = os.path.join(workdir, "score.mid")
    run(["abc2midi", path, "-o", mid], path)
    if not os.path.exists(mid):
        raise BakeError(path, "abc2midi wrote no MIDI file")
    with open(mid, "rb") as f:
        seconds, padded = midi.score_length_and_pad(f.read(), tail=3.0)
    if seconds < 1:
        raise BakeError(path, "the score has no notes")
    with open(mid, "wb") as f:
        f.write(padded)
    wav = os.path.join(workdir, "score.wav")
    render_midi(path, mid, wav, stereo=True)
    samples = sox_samples(path, [wav], [], channels=2)
    period = round(seconds * RATE)
    return fold(samples, 2 * period), seconds


# ---------------------------------------------------------------- levels and encoding

def k_weighted(source, samples, channels):
    # The two filters of the loudness standard's K-weighting.
    return filter_samples(source, samples, ["treble", "+4", "1681", "0.71q", "highpass", "38", "0.5q"], channels)


def loudness(source, samples, channels=1, looped=False):
    """Integrated loudness in LUFS, gated as the standard says."""
    weighted = k_weighted(source, samples, channels)
    frames = len(weighted) // channels
    if looped:
        # A loop is measured over two turns, so its short blocks see the join as played.
        weighted = weighted + weighted
    hop = RATE // 10
    segments = []
    for start in range(0, len(weighted) // channels - hop + 1, hop):
        chunk = weighted[start * channels : (start + hop) * channels]
        segments.append(math.fsum(x * x for x in chunk) / hop)
    if len(segments) < 4:
        # Shorter than one block: measure it whole.
        total = math.fsum(x * x for x in weighted) / max(1, frames if not looped else 2 * frames)
        return -0.691 + 10 * math.log10(total) if total > 0 else -200.0
    blocks = [sum(segments[i : i + 4]) / 4 for i in range(len(segments) - 3)]
    blocks = [b for b in blocks if b > 0 and -0.691 + 10 * math.log10(b) > -70]
    if not blocks:
        return -200.0
    relative = -0.691 + 10 * math.log10(sum(blocks) / len(blocks)) - 10
    gated = [b for b in blocks if -0.691 + 10 * math.log10(b) > relative]
    return -0.691 + 10 * math.log10(sum(gated) / len(gated))


def peak_db(samples):
    peak = max((abs(x) for x in samples), default=0.0)
    return 20 * math.log10(peak) if peak > 0 else -200.0


def oversampled(source, samples, channels=1):
    """The sound read at four times its rate, so that the peaks between its samples show."""
    cmd = ["sox", "-V1", "-R", "-t", "f32", "-r", str(RATE), "-c", str(channels), "-"]
    cmd += ["-t", "f32", "-r", str(OVERSAMPLING * RATE), "-c", str(channels), "-", "rate", "-v"]
    out = run(cmd, source, samples.tobytes())
    result = array.array("f")
    result.frombytes(out[: len(out) // 4 * 4])
    return result


def true_peak_db(source, samples, channels=1):
    """The highest level the sound reaches between its samples as well as on them, in dBTP."""
    return peak_db(oversampled(source, samples, channels))


def frame_tops(source, samples, channels=1):
    """For each frame, the highest level the wave reaches within half a sample of it, any channel."""
    up = oversampled(source, samples, channels)
    frames = len(samples) // channels
    half = OVERSAMPLING // 2
    values = [abs(x) for x in up]
    tops = [0.0] * frames
    for i in range(frames):
        lo = max(0, (i * OVERSAMPLING - half) * channels)
        hi = min(len(values), (i * OVERSAMPLING + half + 1) * channels)
        on = max(abs(samples[i * channels + c]) for c in range(channels))
        tops[i] = max(on, max(values[lo:hi], default=0.0))
    return tops


def level(source, samples, role, channels=1, target=None):
    """Scales a sound to its role's loudness (or to `target`). Where that would pass the peak
    limit, a limiter takes up to 6 dB off the highest peaks, and beyond that the whole sound is
    made quieter. Peaks are true peaks: a fast wave can swing higher between two samples than on
    either of them, and a player's converter reproduces that swing.

    The loudness is measured again on what was made, and the gain put right until it lands: the
    measure leaves out blocks quieter than -70 LUFS, so a sound made much louder or softer counts
    more or less of its quiet tail than it did before, and one pass can land a decibel or two off."""
    if peak_db(samples) < SILENT_PEAK:
        raise BakeError(source, f"the sound is silent (peak {peak_db(samples):.1f} dBFS)")
    target = TARGETS[role] if target is None else target
    peak = true_peak_db(source, samples, channels)
    looped = role in ("loop", "music")
    lufs = loudness(source, samples, channels, looped)
    most = PEAK_LIMIT - peak + (0 if looped else 6)
    gain = min(target - lufs, most)
    for _ in range(LEVEL_TRIES):
        out, got, top = scaled(source, samples, gain, role, channels)
        better = min(gain + target - got, most)
        if abs(got - target) <= LEVEL_TOLERANCE or abs(better - gain) <= LEVEL_TOLERANCE / 2:
            break
        gain = better
    return out, got, top


def scaled(source, samples, gain, role, channels=1):
    """The sound made `gain` dB louder, its true peaks held under the limit; with its loudness and
    true peak."""
    scale = 10 ** (gain / 20)
    out = array.array("f", (x * scale for x in samples))
    ceiling = 10 ** (PEAK_LIMIT / 20)
    peak = true_peak_db(source, out, channels)
    if peak > PEAK_LIMIT:
        out = limit(out, ceiling, channels, frame_tops(source, out, channels))
        # The limiter's gain is smooth, so between two held samples a little may still stand over.
        peak = true_peak_db(source, out, channels)
        if peak > PEAK_LIMIT:
            rest = 10 ** ((PEAK_LIMIT - peak) / 20)
            out = array.array("f", (x * rest for x in out))
            peak = PEAK_LIMIT
    return out, loudness(source, out, channels, role in ("loop", "music")), peak


def limit(samples, ceiling, channels, tops=None, radius=220):
    """Holds every frame under the ceiling with a smooth gain that starts falling 5 ms ahead.

    A frame's level is its highest sample, or `tops[i]` where given (the true peak about it).
    Each gain is the least needed within `radius` samples, then averaged over a window no wider,
    so no frame is left above the ceiling."""
    frames = len(samples) // channels
    need = [1.0] * frames
    for i in range(frames):
        top = tops[i] if tops else max(abs(samples[i * channels + c]) for c in range(channels))
        if top > ceiling:
            need[i] = ceiling / top
    held = [1.0] * frames
    window = collections.deque()
    for i in range(frames + radius):
        if i < frames:
            while window and need[window[-1]] >= need[i]:
                window.pop()
            window.append(i)
        centre = i - radius
        while window and window[0] < centre - radius:
            window.popleft()
        if centre >= 0:
            held[centre] = need[window[0]]
    out = array.array("f", samples)
    total = 0.0
    width = 2 * radius + 1
    padded = [1.0] * radius + held + [1.0] * radius
    total = sum(padded[:width])
    for i in range(frames):
        gain = min(total / width, held[i])
        for c in range(channels):
            out[i * channels + c] *= gain
        total += padded[i + width] - padded[i] if i + width < len(padded) else 0.0
    return out


def encode(source, samples, path, channels=1, loop=False, bitrate=128):
    """Encodes to MP3; a loop is encoded with its own ends around it and trimmed by the file's tag."""
    body = samples
    if loop:
        guard = LOOP_GUARD * channels
        body = samples[-guard:] + samples + samples[:guard]
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "in.raw")
        with open(raw, "wb") as f:
            f.write(body.tobytes())
        # sox writes the 16-bit WAV with dither, which lame then reads.
        wav = os.path.join(tmp, "in.wav")
        run(["sox", "-V1", "-R", "-t", "f32", "-r", str(RATE), "-c", str(channels), raw, "-b", "16", wav], source)
        mode = "m" if channels == 1 else "j"
        run(["lame", "--quiet", "--noreplaygain", "-m", mode, "-b", str(bitrate), "-q", "2", wav, path], source)
    if loop:
        add_to_gapless_tag(source, path, LOOP_GUARD, LOOP_GUARD)


def encode_under_limit(source, samples, path, role, lufs, channels=1, loop=False, bitrate=128):
    """Encodes, then reads the file back as a player will. Where the codec's overshoot takes a true
    peak past the decoded limit, the sound is made that much quieter and encoded again.

    Returns the loudness and the true peak of what was encoded."""
    for _ in range(3):
        encode(source, samples, path, channels, loop=loop, bitrate=bitrate)
        peak = true_peak_db(source, sox_samples(source, [path], [], channels), channels)
        if peak <= DECODED_PEAK_LIMIT:
            return lufs, peak
        samples, lufs, _ = scaled(source, samples, PEAK_LIMIT - peak, role, channels)
    raise BakeError(source, f"the encoded sound still peaks at {peak:.1f} dBTP")


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def add_to_gapless_tag(source, path, more_delay, more_padding):
    """Widens the encoder delay and padding written in the first frame's tag.

    Gapless decoders (the game's mixer among them) skip exactly that many samples at each end,
    so the guard copies of the loop's ends are heard only as the codec's context."""
    with open(path, "r+b") as f:
        data = bytearray(f.read(2048))
        start = 0
        if data[:3] == b"ID3":
            start = 10 + ((data[6] << 21) | (data[7] << 14) | (data[8] << 7) | data[9])
        for tag in (b"Info", b"Xing"):
            at = data.find(tag, start)
            if at >= 0:
                break
        lame = data.find(b"LAME", at if at >= 0 else start)
        if at < 0 or lame < 0:
            raise BakeError(source, "the encoder wrote no gapless tag")
        field = lame + 21
        value = int.from_bytes(data[field : field + 3], "big")
        delay = (value >> 12) + more_delay
        padding = (value & 0xFFF) + more_padding
        if delay > 0xFFF or padding > 0xFFF:
            raise BakeError(source, "the loop's guard does not fit the gapless tag")
        data[field : field + 3] = ((delay << 12) | padding).to_bytes(3, "big")
        crc_at = lame + 34
        data[crc_at : crc_at + 2] = _crc16(data[start:crc_at]).to_bytes(2, "big")
        f.seek(0)
        f.write(data)
