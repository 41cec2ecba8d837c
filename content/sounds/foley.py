"""Noises of the cricket ground, and the band's instruments, shared by the recipes."""

from builder.synth import effects, mix, noise, normalised, panned, ring, scattered, series, shaped, struck, tone

GLOCKENSPIEL, MARIMBA, XYLOPHONE, DULCIMER = 10, 13, 14, 16
GUITAR, BASS, STRINGS, TRUMPET, TROMBONE, MUTED_TRUMPET, BRASS = 26, 34, 49, 57, 58, 60, 62
FLUTE, SITAR = 74, 105

WILLOW = {1: 1, 1.58: 0.7, 2.76: 0.5, 4.1: 0.25}
TIN = {1: 1, 1.47: 0.8, 2.09: 0.7, 2.9: 0.5, 4.3: 0.35}
BELL = {1: 1, 2: 0.35, 3.01: 0.15, 4.2: 0.06}

C5 = 523.25


def pitch(semitones):
    """The pitch so many semitones above C5: the chimes are in the key of the music."""
    return C5 * 2 ** (semitones / 12)


def knock(hertz=900, seconds=0.09):
    """Leather on willow."""
    return normalised(mix(ring(hertz, seconds, WILLOW), struck(noise(2800, 0.02, 2), 0.0005)))


def clank(hertz, seconds=0.14):
    return normalised(ring(hertz, seconds, TIN))


def chime(semitones, seconds=0.45):
    return normalised(ring(pitch(semitones), seconds, BELL))


def chimes(gap, *semitones):
    return series(gap, map(chime, semitones))


def pop(hertz):
    return struck(tone([hertz * 0.6, hertz * 1.2, hertz * 1.5], 0.09, "soft"))


def thump(seconds=0.3):
    return struck(tone([190, 80, 55, 45], seconds, "soft"))


def whoosh(hertz, seconds):
    return shaped(noise(hertz, seconds, 1.2), 0, 0.45, 1, 0.5, 0.15, 0)


def sparkle(seconds, count=10):
    return scattered(count, seconds, lambda rng: chime(rng.choice([19, 24, 26, 28, 31]), 0.25))


def applause(seconds):
    claps = [struck(noise(hertz, 0.035, 1.4, seed=hertz), 0.0005) for hertz in range(900, 2600, 150)]
    return scattered(round(140 * seconds), seconds, lambda rng: claps[rng.integers(len(claps))])


def whistle():
    call = shaped(tone([1700, 2700, 2800, 2100, 2750, 2300], 0.55), 0, 1, 1, 0.5, 1, 0)
    return panned(call, 0.5)


def crowd(seconds, *levels):
    """A stand full of people shouting "aah" and clapping, swelling through the levels."""

    def shout(rng):
        hertz = rng.uniform(150, 420)
        glide = [hertz * 0.85, hertz * 1.1, hertz * rng.uniform(0.95, 1.2), hertz * 0.85]
        voice = tone(glide, rng.uniform(0.4, 0.8), "reed", (rng.uniform(4, 8), 0.025))
        return shaped(voice, 0, 1, 0.9, 0.7, 0)

    vowel = "highpass 350 equalizer 800 2q 9 equalizer 1300 3q 7 lowpass 3200 reverb 60"
    voices = effects(scattered(round(45 * seconds), seconds, shout), vowel)
    breath = noise([800, 1200, 1050, 900], seconds, 2.2)
    roar = mix(voices, 0.5 * breath, 0.45 * applause(seconds))
    return normalised(shaped(roar[: len(breath)], *levels))
