/*
 * Checks how the preloader turns progress events from the dispatcher into the clip width of its
 * bar.
 */
#include "zun/controller/preloader/PreloaderController.h"

#include "support/HostedTest.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/event/PreloaderEvents.h"
#include "zun/view/base/BaseView.h"

#include <cmath>

using namespace platform;
using namespace zun;

namespace {

using Preloader = test::HostedTest;

TEST_F(Preloader, SharesItsBarBetweenTheLoadsOfABatchAndNeverShrinksIt) {
    const auto preloader = create<PreloaderController>();
    preloader->init({});
    const auto bar = preloader->currentView()->child<Sprite>("startUpLoader")->child<Sprite>("barFilling");
    const auto percentAfter = [&](double progress) {
        GameEventDispatcher::instance().dispatch(PreloaderEvents::PRELOAD_PROGRESS,
                                                 Value::map({{"progress", progress}}));
        // Rounding keeps a small loss in the width from turning 49 percent into 48.
        return std::lround(bar->clipRect()->width / 331 * 100);
    };

    GameEventDispatcher::instance().dispatch(PreloaderEvents::COMPLEX_PRELOAD, Value::map({{"numPreloads", 2}}));
    EXPECT_EQ(percentAfter(98.9), 49);
    EXPECT_EQ(percentAfter(99), 49);
    // Each of two loads owns half of the bar. The 99 before ended the first, so 40 now means 50 +
    // 40 / 2 = 70.
    EXPECT_EQ(percentAfter(40), 70);

    preloader->hide();
    // hide() ends the batch: within it 60 would give 80. As a single load it gives 60, and the bar
    // stays at 70.
    EXPECT_EQ(percentAfter(60), 70);
    EXPECT_EQ(percentAfter(99.6), 99);
}

} // namespace
