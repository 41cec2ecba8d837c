"""Swaps, matches, special blocks, objectives and the reshuffle in the can."""

from sounds.foley import chime, chimes, clank, knock, pitch, pop, sparkle, thump, whoosh
from builder.synth import at, echoing, mix, noise, panned, recipe, scattered, series, shaped, struck, tone


@recipe(loudness=-26)
def gemClick_01():
    return mix(knock(1150, 0.06), 0.5 * pop(pitch(7)))


@recipe(loudness=-22)
def illegalMove_02():
    return series(0.13, [struck(tone([hertz, hertz * 0.9], 0.24, "soft")) for hertz in (330, 247)])


@recipe(loudness=-20)
def positiveMatch_02():
    """The middle of the bat."""
    return echoing(mix(knock(), 0.3 * at(0.02, chimes(0.045, 7, 12, 16))), 25, 0.2)


@recipe()
def row_column_destroy_01():
    drive = panned(struck(noise([5200, 2200, 800], 0.7, 1.1), 0.03), -0.6, 0.8)
    pops = series(0.04, [pop(pitch(note)) for note in (0, 2, 4, 7, 9, 12, 14, 16)])
    return echoing(mix(knock(760), drive, 0.35 * at(0.04, pops)), 30, 0.3)


@recipe(loudness=-16)
def bombExplosion_01():
    blast = struck(noise([1500, 400, 160, 110], 0.9, 2.6))
    return echoing(mix(0.8 * thump(0.55), blast, 0.6 * knock(520), 0.14 * at(0.12, sparkle(0.4))))


@recipe(loudness=-21)
def combo():
    return echoing(mix(chimes(0.05, 0, 4, 7, 12, 16, 19, 24), 0.5 * whoosh([900, 5000], 0.45)))


@recipe(loudness=-28)
def completeObjective_caption_entry_01():
    return mix(whoosh([900, 3800], 0.3), 0.3 * shaped(tone([pitch(0), pitch(12)], 0.25), 0, 1, 0))


@recipe(loudness=-28)
def completeObjective_caption_exit_01():
    return pop(pitch(12))


@recipe(loudness=-25)
def completeObjective_caption_hit_01():
    return chimes(0.05, 19, 24)


@recipe(loudness=-20)
def noMatches_caption_Appear_01():
    """Wobbles like the caption."""
    boing = struck(tone([190, 390, 400, 392], 1.0, "soft", (11, 0.11)))
    return mix(boing, 0.2 * sparkle(0.5))


@recipe(loudness=-21)
def canEntry_01():
    return mix(0.6 * panned(whoosh([500, 2200], 0.22), -0.7, 0), at(0.17, clank(410, 0.35)))


@recipe(loudness=-21)
def gemsSpillIntoCan_01():
    drops = scattered(30, 0.8, lambda rng: clank(rng.uniform(520, 1100), 0.1))
    return mix(0.4 * whoosh([2200, 700], 0.45), at(0.3, drops))


@recipe(loudness=-19)
def canShake_01():
    def shake(stroke):
        rattle = scattered(7, 0.045, lambda rng: knock(rng.uniform(1000, 2200), 0.04), stroke)
        return mix(rattle, 0.5 * clank(470 if stroke % 2 else 410))

    return series(0.1, map(shake, range(10)))


@recipe(loudness=-21)
def gemsSpillOutFromCan_01():
    spill = scattered(26, 0.8, lambda rng: pop(pitch(rng.choice([0, 2, 4, 7, 9, 12]))))
    return mix(pop(260), 0.4 * whoosh([600, 3000], 0.5), 0.7 * at(0.08, spill))


@recipe(loudness=-22)
def canExit_01():
    away = panned(whoosh([2200, 500], 0.3), 0, 0.8)
    return mix(series(0.05, [clank(470), clank(410)]), 0.7 * at(0.06, away), 0.2 * chime(12))
