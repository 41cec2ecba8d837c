"""The theme: 32 bars in C major over a dhol-like beat, written in quavers."""

from sounds.foley import BASS, DULCIMER, FLUTE, GLOCKENSPIEL, GUITAR, MARIMBA, SITAR, STRINGS
from builder.synth import Part, looped, played, recipe

QUAVER = 0.26
QUAVERS_PER_BAR = 8

VERSE = """
    E5 G5 - G5 A5 G5 E5:2 | D5 E5 C5:2 -:2 G4 C5 | A4 C5 - C5 D5 C5 A4:2 | G4 B4 D5:3 - C5 D5 |
    E5 G5 - G5 A5 G5 E5:2 | C6:2 B5 A5 E5:3 G5   | A5 G5 F5 E5 D5:2 G5:2 | E5 D5 C5:4 -:2     |
"""
CHORUS = """
    A5:3 G5 A5:2 C6:2 | B5:3 A5 G5:2 D5:2    | E5 G5 B5:2 A5 G5 E5:2 | A5:5 - E5 G5     |
    A5:3 G5 A5:2 C6:2 | D6:3 C6 B5 A5 G5:2   | F5 A5 C6:2 A5 F5 E5 F5 | G5:6 -:2        |
"""
INTERLUDE = """
    C5:2 C5 D5 E5:.5 F5:.5 E5 D5 C5 | Bb4:2 D5 F5 D5:3 -  | A4 C5 F5:2 E5:.5 F5:.5 E5 D5:2 | E5:2 C5:4 -:2 |
    G5:2 G5 A5 G5:.5 A5:.5 G5 E5 G5 | F5:2 D5 F5 Bb5:3 -  | A5 G5 F5 E5 F5 E5 D5 C5        | D5:2 G4:3 - C5 D5 |
"""
TACET = "-:64 "

VERSE_CHORDS = "C C F G C Am Dm7 C"
CHORUS_CHORDS = "F G Em Am F G F G"
INTERLUDE_CHORDS = "C Bb F C C Bb F G"
CHORDS = " ".join([VERSE_CHORDS, CHORUS_CHORDS, INTERLUDE_CHORDS, VERSE_CHORDS]).split()

# Each chord's root and fifth for the bass, and its voicing.
HARMONY = {
    "C": ("C2", "G2", "G3+C4+E4"),
    "Dm7": ("D2", "G2", "A3+C4+F4"),
    "Em": ("E2", "B2", "G3+B3+E4"),
    "F": ("F2", "C2", "A3+C4+F4"),
    "G": ("G2", "D2", "G3+B3+D4"),
    "Am": ("A2", "E2", "A3+C4+E4"),
    "Bb": ("Bb1", "F2", "Bb3+D4+F4"),
}

KICK = "36:3 36 36:2 -:2 "
HAND_DRUMS = "64 -:.6 62:.4 63 62 64 62:.6 62:.4 63 62 "
HAND_DRUM_FILL = "64 62:.6 62:.4 63 62 60:.6 60:.4 61:.6 61:.4 63:.6 63:.4 64 "
SHAKER = "70 70 54 70 70 70 54 70:.6 70:.4 "


def accompaniment(figure, chords=CHORDS):
    """Plays a one-bar figure, which names {root}, {fifth} and {chord}, on each chord."""
    bars = (dict(zip(("root", "fifth", "chord"), HARMONY[name])) for name in chords)
    return " ".join(figure.format(**bar) for bar in bars)


@recipe(loudness=-23, loops=True)
def musicBg():
    bars = len(CHORDS)
    band = played(
        QUAVER,
        Part(MARIMBA, VERSE + TACET + TACET + VERSE, 108, pan=-0.15),
        Part(DULCIMER, VERSE + CHORUS, 62, pan=0.35, transpose=-12),
        Part(FLUTE, TACET + CHORUS + TACET + VERSE, 78, pan=0.15),
        Part(SITAR, TACET * 2 + INTERLUDE, 104, pan=-0.2, transpose=-12),
        Part(GLOCKENSPIEL, TACET * 3 + VERSE, 46, pan=0.5),
        Part(STRINGS, TACET + accompaniment("{chord}:8", CHORDS[8:24]), 50),
        Part(GUITAR, accompaniment("- {chord} - {chord}:.6 {chord}:.4 - {chord} - {chord}"), 62, -0.5),
        Part(BASS, accompaniment("{root}:3 {root} {fifth}:2 {root} {fifth}"), 84),
        Part(None, KICK * bars, 70),
        Part(None, (HAND_DRUMS * 3 + HAND_DRUM_FILL) * (bars // 4), 72),
        Part(None, SHAKER * bars, 48),
    )
    return looped(band, bars * QUAVERS_PER_BAR * QUAVER)
