"""Buttons, popups, and the jingles that open and close a level."""

from sounds.foley import (
    BASS,
    BRASS,
    GLOCKENSPIEL,
    MUTED_TRUMPET,
    TROMBONE,
    TRUMPET,
    chime,
    crowd,
    knock,
    pop,
    whistle,
    whoosh,
)
from builder.synth import Part, at, mix, played, recipe, series, shaped


@recipe(loudness=-23)
def popupButton_01():
    return mix(pop(620), 0.35 * knock(1250, 0.05))


@recipe(loudness=-23)
def popupXColsedClicked_01():
    return series(0.06, [pop(560), 0.8 * pop(400)])


@recipe(loudness=-25)
def popupWhoosh_01():
    return mix(whoosh([350, 1100, 2600], 0.38), 0.12 * at(0.26, chime(12, 0.3)))


@recipe(loudness=-26)
def popupWhoosh_02():
    return whoosh([2400, 1000, 320], 0.36)


@recipe()
def levelStart_01():
    """A bugle call, and the stands answer."""
    call = "G4 C5 E5 G5:2 E5 G5:5"
    band = played(
        0.11,
        Part(TRUMPET, call, 112),
        Part(BRASS, "-:3 C4+E4+G4:2 - C4+E4+G4:5"),
        Part(None, "38 38 38 36+38:2 38 36+49", 80),
    )
    return mix(band, 0.4 * at(0.5, crowd(1.5, 0, 1, 0.7, 0.3, 0)))


@recipe(loudness=-16)
def levelComplete_01():
    tune = "G4 C5 E5 G5:2 E5 A5:2 F5 B5:2 G5 C6:8"
    band = played(
        0.115,
        Part(TRUMPET, tune, 112),
        Part(GLOCKENSPIEL, tune + " G5 C6 E6 G6:4", 76, pan=0.4),
        Part(BRASS, "-:3 C4+E4+G4:3 C4+F4+A4:3 D4+G4+B4:3 E4+G4+C5:8", pan=-0.3),
        Part(BASS, "-:3 C2:3 F2:3 G2:3 C2:8"),
        Part(None, "38 38 38 36+49:2 38 36:2 38 36 47 45 36+57", 88),
    )
    cheer = crowd(2.8, 0, 0.6, 1, 1, 0.7, 0.3, 0)
    return mix(band, 0.55 * at(0.9, cheer), 0.08 * at(1.9, whistle()))


@recipe(loudness=-19)
def levelFail_01():
    """The bails fly, the crowd sighs and the trombone is sorry."""
    stumps = series(0.06, [knock(620), 0.7 * knock(1150), 0.5 * knock(900), 0.3 * knock(1300)])
    lament = "G3:2 F#3:2 F3:2 E3:6"
    band = played(0.16, Part(TROMBONE, lament), Part(MUTED_TRUMPET, lament, transpose=12))
    sigh = shaped(crowd(1.3, 0, 1, 0.6, 0.3, 0), 1, 0.5)
    return mix(stumps, 0.3 * sigh, 0.8 * at(0.3, band))
