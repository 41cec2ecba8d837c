/*
 * Runs the game on a host of its own and walks it through title, map, popups and levels. launch()
 * builds the host, lets the preparation change it and only then starts the game, both at first and
 * on restart(). The other methods act through a Driver and wait for each result before the next
 * tap.
 */
#include "host/headless/HeadlessGame.h"

#include "host/headless/Shortcuts.h"
#include "platform/services/KeyEvent.h"
#include "platform/ui/PopUpManager.h"
#include "zun/Main.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/view/base/BasePopup.h"

#include <fmt/format.h>

using namespace platform;

namespace host {

HeadlessGame::HeadlessGame(HeadlessOptions options, Preparation prepare)
    : _options(std::move(options)), _prepare(std::move(prepare)) {
    launch();
}

void HeadlessGame::launch() {
    // There is one host at a time, so the old one goes first.
    _host.reset();
    // Assigning over a live host would build the new one first, and the old destructor would then
    // reset the singletons after the new ones were installed.
    _host = std::make_unique<HeadlessHost>(_options);
    if (_prepare)
        _prepare(*_host);
    zun::Main::launch();
}

void HeadlessGame::restart(double secondsLater) {
    // The clock must be read before launch() destroys the old host. It counts milliseconds, so 60
    // seconds add 60000.
    _options.startTime = _host->system().now() + secondsLater * 1000;
    launch();
}

void HeadlessGame::waitForScene(std::string_view sceneName) {
    driver().waitUntil([&] { return Shortcuts::isShowing(sceneName); }, fmt::format("the scene \"{}\"", sceneName));
}

void HeadlessGame::waitForTitle() {
    waitForScene(zun::SceneNames::INIT_SCENE);
}

Driver HeadlessGame::waitForPopup(std::string_view popupName) {
    const auto isInPlace = [popupName] {
        const auto popup = PopUpManager::getCurrentPopup<zun::BasePopup>();
        // The popup's first child does the sliding, and its y is 0 once it is in place.
        return popup && popup->name() == popupName && popup->childAt(0)->y() == 0;
    };
    driver().waitUntil(isInPlace, fmt::format("the popup \"{}\"", popupName));
    return Driver(*_host, PopUpManager::getCurrentPopup());
}

void HeadlessGame::answerPopup(std::string_view popupName, std::string_view button) {
    const Driver buttons = waitForPopup(popupName);
    // Held from before the tap, so that the wait is for this popup even if the tap brings up
    // another.
    const auto popup = PopUpManager::getCurrentPopup();
    buttons.tap(button);
    driver().waitUntil([&] { return !popup->stage(); }, fmt::format("the popup \"{}\" to go", popupName));
}

void HeadlessGame::enterMap() {
    driver().waitUntil([this] { return driver().canTap("startButton"); }, "the title's Play button");
    driver().tap("startButton");
    waitForScene(zun::SceneNames::MAP_SCENE);
    _host->pressKey(Key::Escape);
    waitForMapToRest();
}

Driver HeadlessGame::chooseLevel(int levelNum) {
    waitForMapToRest();
    driver().tap(fmt::format("level_{}", levelNum));
    return waitForPopup(zun::PopupNames::START_GAME_POPUP);
}

void HeadlessGame::playLevel(int levelNum) {
    // The driver from chooseLevel() sees only the popup, so an okButton elsewhere cannot be tapped
    // by mistake.
    chooseLevel(levelNum).tap("okButton");
    waitForScene(zun::SceneNames::MINIGAME_SCENE);
}

void HeadlessGame::waitForMapToRest() {
    waitForScene(zun::SceneNames::MAP_SCENE);
    // Time enough for the map to travel its whole length, and for the HUD's veil to lift.
    _host->advance(2);
}

} // namespace host
