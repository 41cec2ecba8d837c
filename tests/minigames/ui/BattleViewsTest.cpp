/*
 * Checks what a fight shows: health and shield bars as clipped widths, and texts that fly across
 * the screen. Health changes go through a real player to its view, and time is then advanced to
 * tell the bars that jump from those that follow. The floating texts are started on their own and
 * watched until they leave the stage.
 */
#include "minigames/players/Player.h"
#include "minigames/ui/FloatingText.h"
#include "minigames/ui/PlayerView.h"
#include "platform/core/Number.h"
#include "platform/display/Quad.h"
#include "support/BlastTest.h"

#include <span>

namespace test {
namespace {

using namespace minigames;
using namespace platform;
using testing::DoubleNear;
using testing::Pointwise;

class BattleViews : public BlastTest {
protected:
    void SetUp() override { lay({}); }

    /// A player of 100 health, with bars 200 wide.
    std::shared_ptr<Player> seatWithHealthBar() {
        for (SpritePtr& part : _parts) {
            part = create<Sprite>();
            part->add<Quad>(200, 20);
        }
        const auto view = create<PlayerView>();
        view->initView(_parts);
        const auto seated = battle().createPlayer(minigame(), "player-2", "Rival", 100, true, Value::map(), {});
        seated->setView(view);
        seated->forceHealth(100);
        return seated;
    }

    /// Of the hit, heal, main and shield bars.
    void expectWidths(std::vector<double> expected) const {
        std::vector<double> widths;
        for (const SpritePtr& bar : std::span(_parts).subspan(1)) {
            // An unclipped bar has no width to compare, and fails any.
            const auto& clip = bar->clipRect();
            widths.push_back(clip ? clip->width : NOT_A_NUMBER);
        }
        EXPECT_THAT(widths, Pointwise(DoubleNear(1e-9), expected));
    }

    // Only the view is returned, so the caller holds no text object and the flight must keep
    // itself going. Each starts at (100, 500) and moves by (200, 0) in one second.
    std::shared_ptr<Sprite> launch(std::optional<Point> control) {
        const auto text = create<FloatingText>(Point{200, 0}, 1, control);
        text->createView("+4", WHITE, 24, "gameplayFont");
        text->view()->setPosition(100, 500);
        minigame().container()->addChild(text->view());
        text->start();
        return text->view();
    }

    std::vector<SpritePtr> _parts = std::vector<SpritePtr>(5);
};

TEST_F(BattleViews, DamageAndHealsShowAtOnceAndAreFollowedAfterAMoment) {
    const auto rival = seatWithHealthBar();
    rival->receiveDamage(60, 60);
    host().advance(0.7);
    // One point of health is 2 wide, so the 40 left after the damage give 80. The hit bar still
    // shows the old 200 and shrinks later.
    expectWidths({200, 80, 80, 0});
    host().advance(2);
    expectWidths({80, 80, 80, 0});

    rival->heal(30);
    host().advance(0.7);
    // Health is now 70, or 140 wide. This time the main bar lags, and the hit and heal bars are
    // there at once.
    expectWidths({140, 140, 80, 0});
    host().advance(2);
    expectWidths({140, 140, 140, 0});

    rival->forceHealth(0.2);
    // A health of 0.2 is 0.4 wide, but the main bar stands at 2. The hit bar has had no time to
    // follow.
    expectWidths({140, 0.4, 2, 0});
}

TEST_F(BattleViews, TheShieldEndsWhereTheHealthEndsAndFlashesWhenItBlocks) {
    const auto rival = seatWithHealthBar();
    const SpritePtr& shield = _parts[4];
    rival->forceHealth(50);
    rival->increaseShield(30);
    rival->receiveDamage(10, 10);

    // The shield takes the whole hit: health stays at 50, or 100 wide, and 20 of the shield
    // remains, or 40 wide. Starting at 60, it ends at 100 together with the health.
    expectWidths({200, 100, 100, 40});
    EXPECT_DOUBLE_EQ(shield->x(), 60);
    // A blocked hit drops the shield to 0.1 at once, and it is fully visible again within 0.55
    // seconds.
    EXPECT_DOUBLE_EQ(shield->alpha(), 0.1);
    host().advance(0.55);
    EXPECT_DOUBLE_EQ(shield->alpha(), 1);
}

TEST_F(BattleViews, AFloatingTextThatNobodyHoldsFliesToItsTargetAndGoes) {
    const SpritePtr straight = launch({});
    const SpritePtr curved = launch(Point{100, -100});
    host().advance(0.2);
    EXPECT_EQ(straight->y(), 500);
    // The control point pulls the path up by 100, and half of that is reached here: 500 - 50 =
    // 450. Without one the text keeps its height.
    EXPECT_NEAR(curved->y(), 450, 1);
    EXPECT_EQ(curved->alpha(), 1);

    host().advance(0.85);
    for (const SpritePtr& view : {straight, curved})
        EXPECT_NEAR(view->position().distanceTo({300, 500}), 0, 1e-3);
    EXPECT_EQ(curved->alpha(), 0);
    // The flight is over, but the view stays on the stage a little longer, so arrival and removal
    // are checked apart.
    EXPECT_NE(straight->parent(), nullptr);
    host().advance(0.1);
    EXPECT_EQ(straight->parent(), nullptr);
}

} // namespace
} // namespace test
