"""The instruments and effects that sound recipes are written with.

A sound is a NumPy array of stereo frames. Nothing here depends on the clock or on unseeded
chance, so a recipe always gives the same samples.
"""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import mido
import numpy

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RAW_FORMAT = ["-t", "f32", "-r", str(RATE), "-c", "2"]

DRUM_CHANNEL = 9
TICKS_PER_BEAT = 480
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}

WAVES = {
    "sine": lambda phase: numpy.sin(phase),
    "soft": lambda phase: numpy.sin(phase) + 0.3 * numpy.sin(2 * phase) + 0.12 * numpy.sin(3 * phase),
    "reed": lambda phase: sum(numpy.sin(n * phase) / n for n in range(1, 16)),
}


@dataclass(frozen=True)
class Recipe:
    """How one sound is made, and how loud it is at its loudest, in dB below full scale."""

    make: callable
    loudness: float
    loops: bool


def recipe(loudness=-18, loops=False):
    """Marks a function as the recipe of the sound that bears its name."""
    return lambda make: Recipe(make, loudness, loops)


def frames(seconds):
    return round(seconds * RATE)


def _stereo(samples):
    return numpy.column_stack([samples, samples])


def _curve(points, count):
    """Spreads a number, or a sequence of numbers, evenly over `count` frames."""
    points = numpy.atleast_1d(points)
    return numpy.interp(numpy.linspace(0, len(points) - 1, count), range(len(points)), points)


def _run(command, data=None):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def _from_raw(data):
    return numpy.frombuffer(data, numpy.float32).reshape(-1, 2).astype(float)


def normalised(sound):
    return sound / numpy.abs(sound).max()


def tone(hertz, seconds, wave="sine", wobble=(0, 0)):
    """A tone that glides through the given pitches; `wobble` is a vibrato's rate and depth."""
    count = frames(seconds)
    rate, depth = wobble
    vibrato = 1 + depth * numpy.sin(2 * numpy.pi * rate * numpy.arange(count) / RATE)
    pitch = numpy.exp(_curve(numpy.log(hertz), count)) * vibrato
    return normalised(_stereo(WAVES[wave](2 * numpy.pi * numpy.cumsum(pitch) / RATE)))


def noise(hertz, seconds, octaves=1.0, seed=0):
    """A band of noise, `octaves` wide, whose centre glides through the given pitches."""
    size, hop = 1024, 256
    count = frames(seconds)
    white = numpy.random.default_rng(seed).standard_normal((count + 2 * size, 2))
    white[:, 1] = 0.8 * white[:, 0] + 0.6 * white[:, 1]
    window = numpy.hanning(size)[:, None]
    bins = numpy.log2(numpy.maximum(numpy.fft.rfftfreq(size, 1 / RATE), 1))[:, None]
    starts = range(0, count + size, hop)
    result = numpy.zeros_like(white)
    for start, centre in zip(starts, _curve(numpy.log2(hertz), len(starts))):
        band = numpy.exp(-2 * ((bins - centre) / octaves) ** 2)
        spectrum = numpy.fft.rfft(white[start : start + size] * window, axis=0)
        grain = numpy.fft.irfft(spectrum * band / numpy.linalg.norm(band), axis=0)
        result[start : start + size] += grain * window
    return normalised(result[size : size + count])


def shaped(sound, *levels):
    """Leads the volume through evenly spaced levels."""
    return sound * _curve(levels, len(sound))[:, None]


def struck(sound, attack=0.002):
    """Lets the sound start at once and die away over its length."""
    rise = numpy.minimum(numpy.arange(len(sound)) / frames(attack), 1)
    progress = numpy.linspace(0, 1, len(sound))
    return sound * (rise * numpy.exp(-4 * progress) * (1 - progress))[:, None]


def ring(hertz, seconds, partials):
    """A struck body: `partials` maps each overtone's ratio to its level. Higher ones fade sooner."""
    return mix(*(level * struck(tone(hertz * ratio, seconds / ratio**0.5)) for ratio, level in partials.items()))


def panned(sound, *places):
    """Moves the sound through places from -1 (left) to 1 (right)."""
    angle = (_curve(places, len(sound)) + 1) * numpy.pi / 4
    return sound * numpy.column_stack([numpy.cos(angle), numpy.sin(angle)]) * 2**0.5


def at(seconds, sound):
    """The sound, starting later."""
    return numpy.pad(sound, ((frames(seconds), 0), (0, 0)))


def mix(*sounds):
    result = numpy.zeros((max(map(len, sounds)), 2))
    for sound in sounds:
        result[: len(sound)] += sound
    return result


def series(gap, sounds):
    """The sounds one after another, each starting `gap` seconds after the one before."""
    return mix(*(at(index * gap, sound) for index, sound in enumerate(sounds)))


def scattered(count, seconds, make, seed=0):
    """Strews `make(rng)` over a stretch of time and across the stereo field."""
    rng = numpy.random.default_rng(seed)
    result = numpy.zeros((frames(seconds), 2))
    for start in rng.integers(0, frames(seconds), count):
        sound = panned(make(rng), rng.uniform(-0.7, 0.7)) * rng.uniform(0.4, 1)
        if start + len(sound) > len(result):
            result = numpy.pad(result, ((0, start + len(sound) - len(result)), (0, 0)))
        result[start : start + len(sound)] += sound
    return normalised(result)


def effects(sound, chain):
    """Runs the sound through a chain of sox effects, with headroom to spare."""
    quiet = (normalised(sound) / 4).astype(numpy.float32).tobytes()
    command = ["sox", "-R", *RAW_FORMAT, "-", *RAW_FORMAT, "-", *chain.split()]
    return normalised(_from_raw(_run(command, quiet)))


def echoing(sound, amount=35, tail=0.5):
    return effects(sound, f"pad 0 {tail} reverb {amount} 50 70")


def looped(sound, seconds):
    """Cuts a loop, laying what rings on past its end over its beginning."""
    length = frames(seconds)
    return mix(numpy.zeros((length, 2)), sound[:length], sound[length : 2 * length])


def speech(words, hertz, pace=1.0):
    """A man's voice, speaking around the given pitch; a pace above 1 draws the words out."""
    settings = {"int_f0_target_mean": hertz, "int_f0_target_stddev": 32, "duration_stretch": pace}
    options = [part for key, value in settings.items() for part in ("--setf", f"{key}={value}")]
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        _run(["flite", "-voice", "awb", *options, "-t", words, "-o", wave.name])
        trim = ["gain", "-6", "silence", "1", "0.005", "0.5%"]
        return normalised(_from_raw(_run(["sox", "-R", wave.name, *RAW_FORMAT, "-", *trim])))


@dataclass(frozen=True)
class Part:
    """One player's line. `program` is a General MIDI number from 1, or None for the drum kit.

    Notes are written "C5 E5:2 C4+G4:.5 -": a name or a key number, "+" for a chord, "-" for a
    rest, and after a colon the length in steps, which is 1 if left out. Bar lines are ignored.
    """

    program: int | None
    notes: str
    velocity: int = 96
    pan: float = 0
    transpose: int = 0


def _key(name):
    if name.isdigit():
        return int(name)
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


def _track(part, channel):
    def message(kind, **fields):
        return mido.Message(kind, channel=channel, **fields)

    track = mido.MidiTrack()
    track.append(message("program_change", program=(part.program or 1) - 1))
    track.append(message("control_change", control=10, value=round(64 + 63 * part.pan)))
    track.append(message("control_change", control=91, value=40))
    wait = 0
    for word in part.notes.replace("|", " ").split():
        names, _, steps = word.partition(":")
        ticks = round(float(steps or 1) * TICKS_PER_BEAT)
        if names == "-":
            wait += ticks
            continue
        keys = [_key(name) + part.transpose for name in names.split("+")]
        held = round(ticks * 0.9)
        for key in keys:
            track.append(message("note_on", note=key, velocity=part.velocity, time=wait))
            wait = 0
        for index, key in enumerate(keys):
            track.append(message("note_off", note=key, time=0 if index else held))
        wait = ticks - held
    return track


def played(step, *parts):
    """The parts played together on sampled instruments, `step` seconds to the step."""
    score = mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT)
    tempo = mido.MetaMessage("set_tempo", tempo=round(step * 1e6))
    score.tracks.append(mido.MidiTrack([tempo]))
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    for part in parts:
        score.tracks.append(_track(part, next(channels) if part.program else DRUM_CHANNEL))
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        score.save(midi)
        options = f"-niq -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()
        _run(["fluidsynth", *options, "-F", raw, SOUNDFONT, midi])
        return normalised(_from_raw(raw.read_bytes()))
