/*
 * Draws one control of each tested style into an empty list and looks whether anything was added,
 * which shows that the style found something to draw.
 */
#include "zun/view/ZUNTheme.h"

#include "platform/display/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Callout.h"
#include "platform/ui/ScrollBar.h"
#include "support/GameTest.h"

using namespace platform;
using namespace zun;

namespace {

using Theming = test::GameTest;

bool drawsSomething(const DisplayObjectPtr& control) {
    // A control without an area could leave the list empty for a reason other than its style.
    control->setSize(100, 100);
    DrawList list;
    Painter(list).drawChild(*control);
    return list != DrawList();
}

TEST_F(Theming, EveryStyleFindsItsPicturesAndAPlainButtonStaysTransparent) {
    launchToTitle();
    EXPECT_TRUE(drawsSomething(create<Button>(ZUNTheme::CLOSE_BUTTON)));
    EXPECT_TRUE(drawsSomething(create<Button>(ZUNTheme::TEXT_BUTTON)));
    EXPECT_TRUE(drawsSomething(create<ScrollBar>(ZUNTheme::GIFT_SROLLER_BLUE)));
    EXPECT_TRUE(drawsSomething(create<Callout>()));
    EXPECT_FALSE(drawsSomething(create<Button>()));
}

} // namespace
