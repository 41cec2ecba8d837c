/*
 * Plays levels through the level fixture and checks what the view shows: the bar of power-ups, the
 * board, the tooltips and the popups around play. The tests set the level index or the screen
 * options first, call start or enter, and then look for display objects by name or send events
 * over the global dispatcher. Fades and locks run on the host's clock, so the seconds a test
 * advances are part of what it checks.
 */
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUpManager.h"
#include "support/LevelTest.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/controller/minigame/MinigameController.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/view/base/BasePopup.h"

#include <fmt/format.h>

using namespace platform;
using namespace zun;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs, testing::UnorderedElementsAre;

namespace test {
namespace {

using LevelScreen = LevelTest;

TEST_F(LevelScreen, TheBarHoldsThePowerUpsOfItsLevel) {
    // The first pair is spelled out because the braces take their element type from it. Level 9
    // has to show powerup_0 and none of slots 1 to 5.
    for (const auto& [index, count] : {std::pair{4, 0}, {9, 1}, {30, 6}}) {
        levelIndex = index;
        enter({.board = twoMoveBoard()});
        for (int slot = 0; slot < 6; ++slot)
            EXPECT_EQ(player().sees(fmt::format("powerup_{}", slot)), slot < count);
        const DisplayObjectPtr frame = player().find("powerupFrame");
        // A fixed 18 plus 100 a slot: 118 with one power-up, 618 with six. A missing frame counts
        // as width 0, which is what a level without power-ups expects.
        EXPECT_EQ(frame ? frame->width() : 0, count > 0 ? 18 + 100 * count : 0);
    }
}

TEST_F(LevelScreen, TheBottomOfTheScreenCutsNoSlotOfTheBar) {
    // The bar's own leather shows below its slots and their stock badges.
    constexpr double LEATHER_BELOW = 5;
    for (const auto& [width, height] : {std::pair{768, 1024}, {540, 1170}, {1080, 1920}, {1536, 2048}}) {
        options.screenWidth = width;
        options.screenHeight = height;
        start({.board = twoMoveBoard()});
        // Read after start, because the stage height depends on the screen size chosen for this
        // round.
        const double bottom = Stage::instance().stageHeight() - LEATHER_BELOW;
        for (int slot = 0; slot < 6; ++slot)
            for (const DisplayObjectPtr& part : player().inside(fmt::format("powerup_{}", slot)).visibleObjects())
                EXPECT_LE(part->boundsIn(nullptr).bottom(), bottom)
                    << width << "x" << height << " powerup_" << slot << " " << part->name();
    }
}

TEST_F(LevelScreen, NothingCoversACellOfTheLargestBoard) {
    start({.board = Rows(9, ".........")});
    // Two opposite points, 25 units either way from the node, must hit something inside that
    // node's own block; anything lying on top of the cell would be hit instead.
    for (const minigames::Node* node : hub().nodesList)
        for (const Point offset : {Point{-25, -25}, Point{25, 25}})
            EXPECT_TRUE(node->block()->contains(Stage::instance().hitTest(node->globalPosition() + offset)))
                << node->toString();
    EXPECT_TRUE(player().canTap("settingsButton"));
}

TEST_F(LevelScreen, ATooltipShowsWhileAPowerUpIsHeldUntilItHasBeenUsed) {
    start({.board = twoMoveBoard()});
    GameEventDispatcher& bus = GameEventDispatcher::instance();

    bus.dispatch(EventList::POWERUP_LOCK, "skill-Horn");
    host().advance(0.2);
    const DisplayObjectPtr tooltip = player().get("tooltip_skill-Horn");
    EXPECT_EQ(tooltip->position(), (Point{55, 30}));
    EXPECT_EQ(tooltip->alpha(), 1);
    std::vector<std::string> bottomToTop;
    for (const DisplayObjectPtr& child : tooltip->parent()->children())
        if (child->name().starts_with("tooltip_"))
            bottomToTop.push_back(child->name().substr(8));
    // Horn keeps its fourth place among the six although it is the one held, so showing a tooltip
    // must not reorder its siblings.
    EXPECT_THAT(bottomToTop, ElementsAre("skill-LongAcrossBanner", "skill-LongBalloon", "skill-ovenMitt", "skill-Horn",
                                         "skill-DestroyBalloon", "skill-ClownCostume"));

    // An unlock that names no power-up leaves the tooltip up; the one that carries the id hides it
    // within 0.3 seconds.
    bus.dispatch(EventList::POWERUP_UNLOCK);
    host().advance(0.3);
    EXPECT_TRUE(tooltip->visible());
    bus.dispatch(EventList::POWERUP_UNLOCK, "skill-Horn");
    host().advance(0.3);
    EXPECT_FALSE(tooltip->visible());

    GlobalConfig::setPowerupObject("skill-Horn", true);
    bus.dispatch(EventList::POWERUP_LOCK, "skill-Horn");
    EXPECT_FALSE(tooltip->visible());
}

TEST_F(LevelScreen, TheIntroductionShowsTheFirstFourObjectivesAndIgnoresTheBackKey) {
    // The counts differ so that the texts tell which objectives were shown: 11 to 14 appear and
    // 15, the fifth, is left out.
    enter({.board = twoMoveBoard()},
          {{.count = 11}, {.count = 12, .icon = ""}, {.count = 13}, {.count = 14}, {.count = 15}});
    const host::Driver introduction = popup(PopupNames::INTRODUCTION_GAME_POPUP);
    EXPECT_THAT(introduction.texts(), UnorderedElementsAre("Complete Objective!", "11", "12", "13", "14"));
    EXPECT_THAT(introduction.inside("objectice_0/image").all<Image>(), SizeIs(1));
    EXPECT_THAT(introduction.inside("objectice_1/image").all<Image>(), IsEmpty());
    EXPECT_EQ(host().audio().timesPlayed("levelStart_01"), 1);

    host().pressKey(Key::Escape);
    host().advance(1);
    EXPECT_TRUE(player().sees(PopupNames::INTRODUCTION_GAME_POPUP));
}

TEST_F(LevelScreen, TheLevelStartsOnTimeBehindAnotherPopupAndOnAPausedClock) {
    start({.board = twoMoveBoard()});
    const auto error = PopupFactory::instance().openPopup(PopupNames::ERROR_POPUP);
    level->enter(levelIndex);
    // The introduction has to wait behind the error popup, and the level is paused for the last
    // 0.6 of these 2.1 seconds. Play must unlock all the same, so it can depend on neither.
    host().advance(1.5);
    level->controller().pause();
    host().advance(0.6);
    EXPECT_FALSE(minigame().gameplayLocked());

    PopUpManager::removePopUp(error);
    EXPECT_EQ(frontPopup(), "");
}

TEST_F(LevelScreen, MoreMovesCostTwentyFiveCoins) {
    const struct {
        int coins;
        std::string_view button;
        std::string_view exit;
        int coinsLeft;
    } cases[]{{25, "buyMoves", "ok", 0}, {25, "exitButton", "close", 25}, {24, "buyMoves", "", 24}};
    start({.board = twoMoveBoard()});

    for (const auto& [coins, button, exit, coinsLeft] : cases) {
        GlobalConfig::userModel().setCoins(coins);
        // Has no value until the popup reports that it is hidden, so one that stays open fails the
        // comparison below. The listener writes here by reference, so the popup must close within
        // the round.
        std::optional<std::string> closedWith;
        PopupFactory::instance()
            .openPopup(PopupNames::BUY_MOVES_POPUP)
            ->addListener(BasePopup::POPUP_HIDDEN, this,
                          [&](const Event& hidden) { closedWith = BasePopup::exitOf(hidden.data()); });
        EXPECT_EQ(popup(PopupNames::BUY_MOVES_POPUP).textOf("userHCv"), std::to_string(coins));

        answer(PopupNames::BUY_MOVES_POPUP, button);
        EXPECT_EQ(closedWith, exit);
        EXPECT_EQ(GlobalConfig::userModel().coins(), coinsLeft);
    }
}

} // namespace
} // namespace test
