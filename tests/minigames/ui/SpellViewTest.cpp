/*
 * Checks that the strip over a charge button grows from the bottom with the meter, and looks full
 * only at a full charge.
 */
#include "minigames/ui/SpellView.h"
#include "support/BoardTest.h"

using namespace minigames;
using namespace platform;
using namespace testing;

namespace {

using ChargeBar = test::BoardTest;

TEST_F(ChargeBar, LooksFullOnlyWhenItsMeterIs) {
    const auto bar = create<Sprite>();
    bar->add<Quad>(10, 108);
    SpellView view;
    view.initView(bar, nullptr);
    ManaLevel meter(ManaLevel::ANY, 120);
    const auto expectStrip = [&](double height, bool full) {
        EXPECT_EQ(view.updateMana({meter}), full);
        host.advance(0.5);
        EXPECT_NEAR(bar->clipRect()->height, height, 1e-6);
        EXPECT_NEAR(bar->clipRect()->bottom(), 108, 1e-6);
    };

    // An empty meter shows 7 and a full one 107, so half shows 57. At 119 of 120 the strip is held
    // at 102.
    meter.chargeBy(119);
    expectStrip(102, false);
    // Neither the excess nor the negative drain may change the full 120, or draining 60 would not
    // leave exactly half.
    meter.chargeBy(50);
    meter.drain(-5);
    expectStrip(107, true);
    meter.drain(60);
    expectStrip(57, false);
    meter.drain();
    expectStrip(7, false);
}

} // namespace
