/*
 * Checks which move is hinted at, and when, by looking for blocks whose hint is giving off
 * particles. Events sent through the global dispatcher start, pause, resume and remove the hint,
 * and the idle time is then made to pass on the host. Boards laid without a pattern have a match
 * of their own at the bottom, which serves where the choice of move does not matter.
 */
#include "minigames/common/actions/HintAction.h"

#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "platform/display/ParticleSystem.h"
#include "support/BlastTest.h"
#include "zun/event/GameEventDispatcher.h"

namespace test {
namespace {

using namespace minigames;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Hint : public BlastTest {
protected:
    // A hint object may outlast its pulse, so it counts only while it is on display and has live
    // particles. Each node must hold a block when this is called.
    std::vector<Cell> pulsing() const {
        std::vector<Cell> cells;
        for (const Node* node : hub().nodesList) {
            const auto& pulse = node->block()->hint();
            if (pulse && pulse->parent() && pulse->numParticles() > 0)
                cells.push_back(hub().gridHelper.map().at(node));
        }
        return cells;
    }

    std::vector<Cell> pulsingAfter(double seconds) {
        host().advance(seconds);
        return pulsing();
    }

    static void send(std::string_view event) { zun::GameEventDispatcher::instance().dispatch(event); }
};

TEST_F(Hint, PulsesOneMoveAfterFourIdleSecondsAndThenEveryTwoAndAHalf) {
    lay({"..r", "rr."});
    send(AnimationEvent::RESET_HINT);
    EXPECT_THAT(pulsingAfter(3.9), IsEmpty());
    const auto move = pulsingAfter(0.2);
    EXPECT_EQ(move.size(), 2U);

    // The tap ends the pulse but not the rhythm. The first came at 4 seconds, the next is due at
    // 6.5: nothing shows at 6.3, and the same move is back at 6.6.
    level->tap({8, 0});
    EXPECT_THAT(pulsing(), IsEmpty());
    EXPECT_THAT(pulsingAfter(2.2), IsEmpty());
    EXPECT_EQ(pulsingAfter(0.3), move);
    EXPECT_EQ(pulsingAfter(2.5), move);
}

TEST_F(Hint, PrefersADetonationThenFiveThenFour) {
    // The number is the row whose gap at column 2 the best move fills. Each board leaves out the
    // winner of the one before, so the next choice has to come forward.
    const std::pair<Rows, int> cases[]{
        {{"..r..", "rr.rr", "", "..r.", "rr.r", "", "r=.r"}, 6},
        {{"..r..", "rr.rr", "", "..r.", "rr.r"}, 1},
        {{"", "", "", "..r.", "rr.r"}, 4},
    };
    for (const auto& [board, row] : cases) {
        lay(board);
        EXPECT_THAT(pulsingAfter(4.1), testing::Contains(Cell{2, row}));
    }
}

TEST_F(Hint, PrefersAnAmplifierToEveryMatch) {
    lay({"..r..", "rr.rr"});
    // A lone amplifier needs no partner to be worth a hint, and it wins here over a match of five.
    makeSpecial({8, 4}, "amplifier", "none");

    EXPECT_THAT(pulsingAfter(4.1), testing::Contains(Cell{8, 4}));
}

TEST_F(Hint, AsAnAuraStartsAtOnceAndServesOnlyTheOwnerWhoseTurnItIs) {
    lay({});
    const auto rival = battle().createPlayer(minigame(), "rival", "Rival", 100, false, {}, {});
    for (const auto& owner : {rival, minigame().playerManager().playerList().front()}) {
        // Silences the level's own hint, so that the pulses counted belong to the aura alone.
        send(AnimationEvent::REMOVE_HINT);
        const auto aura = platform::create<HintAction>(minigame());
        aura->execute(platform::Value::map({{"useType", "aura"}, {"owner", owner}}));
        // The rival is not the current player and gets nothing; the seated player gets the two
        // blocks of a move. No RESET_HINT is needed to start it.
        EXPECT_EQ(pulsingAfter(4.1).size(), owner == rival ? 0U : 2U);
        aura->clean();
    }
}

TEST_F(Hint, WaitsWhilePausedAndStaysOffWhilePlayIsLocked) {
    lay({});
    send(AnimationEvent::PAUSE_HINT);
    // A reset during the pause does not start the count. The four seconds run from the resume.
    send(AnimationEvent::RESET_HINT);
    EXPECT_THAT(pulsingAfter(4.1), IsEmpty());
    send(AnimationEvent::RESUME_HINT);
    EXPECT_THAT(pulsingAfter(4.1), UnorderedElementsAre(Cell{2, 8}, Cell{3, 8}));

    minigame().lockGameplay();
    send(AnimationEvent::RESUME_HINT);
    // The two waits add up to 4.1 seconds, which covers both the repeat after 2.5 and a fresh
    // start after 4.
    EXPECT_THAT(pulsingAfter(2.5), IsEmpty());
    EXPECT_THAT(pulsingAfter(1.6), IsEmpty());
}

} // namespace
} // namespace test
