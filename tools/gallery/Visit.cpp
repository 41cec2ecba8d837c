/*
 * Drives one game at a time from its launch to the sights a chapter wants, and hands each to the
 * onlooker along with the host. launch() has to come first, because the game, host and player that
 * the other methods use belong to the game it makes. The popup methods build on one another: wait,
 * settle, show, dismiss.
 */
#include "gallery/Visit.h"

#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/manager/popup/PopupFactory.h"

#include <fmt/format.h>

using namespace platform;
using namespace zun;

namespace gallery {
namespace {

/// Long enough for a popup's stars to land and its friends' pictures to load.
constexpr double POPUP_SETTLING_SECONDS = 0.5;
constexpr double DISMISSAL_SECONDS = 1;

// Levels past the wins only have their lock set, and the first of them is open. With 36 wins,
// level 36 takes STARS_IN_TURN[36 % 7], which is 2 stars: two of its three flags are set, and its
// score is 640 * 2 + 15 * 36 = 1820.
void winLevels(int levelsWon) {
    constexpr std::array STARS_IN_TURN{3, 2, 3, 3, 1, 2, 3};
    for (LevelRecord& level : GlobalConfig::mapData().levels) {
        level.unlocked = level.levelNum <= levelsWon + 1;
        if (level.levelNum > levelsWon)
            continue;
        level.starsCount = STARS_IN_TURN[level.levelNum % STARS_IN_TURN.size()];
        level.stars = {true, level.starsCount >= 2, level.starsCount >= 3};
        level.score = 640 * level.starsCount + 15 * level.levelNum;
    }
}

} // namespace

Visit::Visit(host::Size screen, Onlooker onlooker)
    : options{.screenWidth = screen.width, .screenHeight = screen.height}, _onlooker(std::move(onlooker)) {}

void Visit::launch() {
    // The old game lets go of the singletons before the new one takes them.
    _game.reset();
    _game = std::make_unique<host::HeadlessGame>(options, prepare);
}

void Visit::launchToMap(int levelsWon) {
    launch();
    pressPlay(levelsWon);
    dismiss();
    host().advance(2);
}

void Visit::launchConnected() {
    launch();
    pressPlay(LEVELS_WON);
    // Scripted before the button is pressed, so that the answer is ready when the login asks for
    // it.
    host().script().confirmNext("social.login");
    game().answerPopup(PopupNames::FACEBOOK_CONNECT_POPUP, "fbButton");
    game().waitForPopup(PopupNames::FB_CONNECTION_SUCCESS);
    dismiss();
    host().advance(2);
}

void Visit::pressPlay(int levelsWon) {
    game().waitForTitle();
    // The records are filled in at the title, before Play is tapped.
    winLevels(levelsWon);
    player().waitUntil([this] { return player().canTap("startButton"); }, "the title's Play button");
    player().tap("startButton");
    game().waitForPopup(PopupNames::FACEBOOK_CONNECT_POPUP);
}

void Visit::show(std::string_view sightName) {
    _onlooker(sightName, host());
}

void Visit::showAfter(double seconds, std::string_view sightName) {
    host().advance(seconds);
    show(sightName);
}

host::Driver Visit::showPopup(std::string_view popupName, std::string_view variant) {
    const host::Driver popup = game().waitForPopup(popupName);
    // Without a variant the dash goes too, and the sight bears the popup's bare name.
    showAfter(POPUP_SETTLING_SECONDS, fmt::format("{}{}{}", popupName, variant.empty() ? "" : "-", variant));
    return popup;
}

void Visit::showAndDismiss(std::string_view popupName, std::string_view variant) {
    showPopup(popupName, variant);
    dismiss();
}

void Visit::openAndShow(std::string_view popupName, const Value& data, std::string_view variant) {
    PopupFactory::instance().openPopup(popupName, data);
    showAndDismiss(popupName, variant);
}

void Visit::dismiss() {
    host().pressKey(Key::Escape);
    host().advance(DISMISSAL_SECONDS);
}

} // namespace gallery
