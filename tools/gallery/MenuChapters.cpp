/*
 * Leads a player through the title, the map and the popups outside the levels, and has the visit
 * show each of them. Every chapter starts with a launch of its own, and the options for network or
 * device must be set before it. After that the chapters bring the player's data into the state
 * that a popup needs, then tap their way to it or open it directly. Popups are mostly dismissed
 * before the next step, as they would cover what is to be tapped. menuChapters() hands out the
 * table of chapters.
 */
#include "gallery/Tour.h"

#include "platform/display/Stage.h"
#include "platform/ui/List.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/view/map/MapView.h"

#include <fmt/format.h>

using namespace platform;
using namespace zun;
using namespace zun::PopupNames;

namespace gallery {
namespace {

constexpr int HELP_PAGES = 12;

void unfoldFan(Visit& visit) {
    visit.player().tap("settingsButton");
    // The buttons of the fan need this time to come out before they can be shown or tapped.
    visit.host().advance(1.5);
}

void firstStart(Visit& visit) {
    visit.launch();
    const host::Driver player = visit.player();
    player.waitUntil(
        [&] {
            // The bar may not exist yet, or not be a sprite. The pointer is then null and the wait
            // goes on. A clip wider than zero means that the bar has begun to fill, so the picture
            // does not show it empty.
            const auto bar = std::dynamic_pointer_cast<Sprite>(player.find("barFilling"));
            return bar && bar->clipRect()->width > 0;
        },
        "the splash");
    visit.show("splash");
    visit.game().waitForTitle();
    visit.showAfter(1, "title");

    // The driver's tap would step past the loader, which is gone as soon as the map has loaded.
    const Point play = host::Driver::pointToTap(*player.get("startButton"));
    // Both touches go straight to the stage with no time in between, so the loader is still there
    // for the picture.
    Stage::instance().touch(TouchPhase::Began, play);
    Stage::instance().touch(TouchPhase::Ended, play);
    visit.show("loader");
    visit.showAndDismiss(FACEBOOK_CONNECT_POPUP);
    visit.showAfter(2, "map-newPlayer");
    player.tap("inboxButton");
    visit.showAndDismiss(MESSAGES_POPUP, "empty");
    visit.game().chooseLevel(1);
    visit.showAndDismiss(START_GAME_POPUP, "newPlayer");
    // The start popup is already gone, so this acts on the bare map, which answers by asking
    // whether to leave the game.
    visit.dismiss();
    visit.showPopup(EXIT_GAME_POPUP);
}

void withoutNetwork(Visit& visit) {
    // Has to be set before the launch, so that the game meets a missing network from its first
    // step.
    visit.options.online = false;
    visit.launch();
    visit.game().waitForTitle();
    visit.showAfter(1, "title-signedOut");
    visit.player().tap("gameCenterButton");
    visit.showPopup(NETWORK_ERROR_POPUP);
}

// Shared by the editions for other devices. The variant goes into the picture names to keep them
// apart from those of the default edition.
void otherEdition(Visit& visit, host::DeviceKind device, std::string_view variant) {
    visit.options.device = device;
    visit.launch();
    visit.game().waitForTitle();
    visit.showAfter(1, fmt::format("title-{}", variant));
    visit.game().enterMap();
    unfoldFan(visit);
    visit.player().tap("exitButton");
    visit.showAndDismiss(GAME_SETTINGS_POPUP_REST, device == host::DeviceKind::Ios ? "" : variant);
    visit.openAndShow(LOG_IN_TO_GAME_CENTER_POPUP, {}, device == host::DeviceKind::Ios ? "" : variant);
}

/// Brings the middle of a region's plates to the middle of the screen, or as near as the map goes.
void scrollToRegion(Visit& visit, int regionId) {
    const host::Driver player = visit.player();
    std::vector<DisplayObjectPtr> plates;
    for (const LevelRecord& level : GlobalConfig::mapData().levels)
        if (level.regionId == regionId)
            plates.push_back(player.get(fmt::format("level_{}", level.levelNum)));

    // The first plate of a region lies lowest and the last one highest. With a bottom at 900 and a
    // top at 300 the middle is 600, and on a stage 1024 high the way is 512 - 600 = -88, which
    // moves the map up.
    const double middle = (plates.front()->boundsIn(nullptr).bottom() + plates.back()->boundsIn(nullptr).y) / 2;
    const double way = Stage::instance().stageHeight() / 2.0 - middle;
    // The map multiplies a drag by its gain, so the way is divided by it first. With a gain of 2,
    // -88 would be passed as -44.
    player.all<MapView>().front()->updatePosition({0, way / MapView::DRAG_GAIN});
    visit.host().advance(2);
}

void regions(Visit& visit) {
    visit.launchToMap(MapData::LEVEL_COUNT - 6);
    // Region ids count from one, so the last id is the count itself.
    for (int regionId = 1; regionId <= MapData::REGION_COUNT; ++regionId) {
        scrollToRegion(visit, regionId);
        visit.show(fmt::format("map-region{}", regionId));
    }
}

void settingsAndHelp(Visit& visit) {
    visit.launchToMap();
    unfoldFan(visit);
    visit.show("map-settingsFan");
    visit.player().tap("exitButton");
    visit.showAndDismiss(GAME_SETTINGS_POPUP);

    unfoldFan(visit);
    visit.player().tap("helpButton");
    // Stops one page short, because each pass ends by turning the page. The last page is shown
    // after the loop and dismissed instead.
    for (int page = 1; page < HELP_PAGES; ++page) {
        visit.showPopup(HOW_TO_PLAY_POPUP, page == 1 ? "" : fmt::format("{:02}", page));
        visit.game().answerPopup(HOW_TO_PLAY_POPUP, "nextButton");
    }
    visit.showAndDismiss(HOW_TO_PLAY_POPUP, std::to_string(HELP_PAGES));
    visit.openAndShow(RATE_US_POPUP);
}

void shopping(Visit& visit) {
    visit.launchToMap();
    visit.player().tap("coinButton");
    visit.showAndDismiss(BUY_COINS_POPUP);
    visit.openAndShow(BUY_COINS_POPUP, Value::map({{"outOfCoin", true}}), "outOfCoins");
    visit.openAndShow(NOT_ENOUGHT_POPUP);
    visit.openAndShow(ERROR_POPUP, Value::map({{"errorText", "shop error, payments not init"}}));

    for (const std::string_view booster : GlobalConfig::BOOSTER_IDS) {
        // With none in stock, tapping the booster in the start popup opens the offer to buy it.
        GlobalConfig::userModel().setBoosterAmountById(booster, 0);
        visit.game().chooseLevel(Visit::LEVELS_WON).tap(booster);
        visit.showAndDismiss(BUY_POWER_UP_POPUP, booster);
    }

    visit.player().tap("coinButton");
    // Taps the last row of the coin list, which starts a purchase.
    visit.player().tap(*visit.game().waitForPopup(BUY_COINS_POPUP).all<ItemRenderer>().back());
    visit.game().waitForPopup(TRANSACTION_STATUS_POPUP);
    // The transaction popup is already open at this point, but the payment waits for the sheet to
    // be confirmed. The same popup is shown once more after that, with the outcome.
    visit.showAfter(0.5, "sandboxSheet");
    visit.player().tap("sandboxSheet/confirm");
    visit.host().advance(1);
    visit.showPopup(TRANSACTION_STATUS_POPUP);
}

void connecting(Visit& visit) {
    visit.launch();
    visit.pressPlay(Visit::LEVELS_WON);
    host::Script& script = visit.host().script();
    // The script has to be told before the button is tapped, since that tap starts the login. The
    // delay of 3 keeps the login pending long enough to show the popup of the connection in
    // progress before the one of its success.
    script.confirmNext("social.login");
    script.delayNext("social.login", 3);
    visit.game().answerPopup(FACEBOOK_CONNECT_POPUP, "fbButton");
    visit.showPopup(FB_CONNECTION_IN_PROGRESS);
    visit.showAndDismiss(FB_CONNECTION_SUCCESS);
    visit.openAndShow(FB_CONNECTION_ERROR);
    visit.openAndShow(PROGRESS_POPUP);
}

void friendsAndLives(Visit& visit) {
    visit.launchConnected();
    const host::Driver player = visit.player();
    player.tap("inboxButton");
    const auto topRow = visit.showPopup(MESSAGES_POPUP).all<ItemRenderer>().back();
    // A driver that starts at this row finds only the row's own button, although other rows may
    // have a button of the same name.
    host::Driver(visit.host(), topRow).tap("acceptButton");
    visit.showAndDismiss(MESSAGES_LIVES_FULL_POPUP);
    player.tap("heardButton");
    visit.showAndDismiss(ASK_FOR_LIVES_FULL_POPUP);

    UserModel& user = GlobalConfig::userModel();
    // The player had full lives until now, which led to the popups that say so. With one life
    // less, the same button opens the popup that asks friends for lives.
    user.setEnergy(user.energy() - 1);
    visit.showAfter(20, "map");
    player.tap("heardButton");
    visit.showPopup(ASK_FOR_LIVES_POPUP).tap("fbButton");
    visit.showAndDismiss(SEND_ASK_POPUP);
    visit.openAndShow(SEND_GIFT_POPUP);

    // Records a gift to every friend, so the gift popup opens with nobody left to choose.
    for (const FriendRecord& record : user.friends)
        user.giftsSendFbids.push_back(record.id);
    visit.openAndShow(SEND_GIFT_POPUP, {}, "nobodyLeft");
}

// The two other editions need a lambda, since a chapter is called with the visit alone and
// otherEdition() takes the device and the variant as well.
constexpr Chapter CHAPTERS[] = {
    {"firstStart", firstStart},
    {"withoutNetwork", withoutNetwork},
    {"ios", [](Visit& visit) { otherEdition(visit, host::DeviceKind::Ios, "ios"); }},
    {"kindle", [](Visit& visit) { otherEdition(visit, host::DeviceKind::Kindle, "kindle"); }},
    {"regions", regions},
    {"settingsAndHelp", settingsAndHelp},
    {"shopping", shopping},
    {"connecting", connecting},
    {"friendsAndLives", friendsAndLives},
};

} // namespace

std::span<const Chapter> menuChapters() {
    return CHAPTERS;
}

} // namespace gallery
