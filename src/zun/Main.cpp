/*
 * Brings the application up in a fixed order: the back key, the GameManager, then full screen on
 * Android, then the manager's own parts. COMPLETE travels from the GameManager through
 * onGameManagerComplete() to whoever listens on Main.
 */
#include "zun/Main.h"

#include "platform/services/Device.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/manager/GameManager.h"
#include "zun/utils/FullScreen.h"

using namespace platform;

namespace zun {

Main& Main::launch() {
    // The back key comes first: while it is blocked, it keeps keys from everything that listens after it.
    BackButtonManager::instance().init();
    BackButtonManager::instance().blockBackButton = true;
    instance().setUp();
    return instance();
}

void Main::setUp() {
    _gameManager = create<GameManager>();
    // Listening starts before the init calls, so a COMPLETE sent during one of them is still
    // passed on.
    _gameManager->addListener(Event::COMPLETE, this, &Main::onGameManagerComplete);
    if (Device::instance().isAndroid())
        goFullScreen();

    _gameManager->initSoundManager();
    _gameManager->initEventDispatcher();
    _gameManager->initDisplay();
    _gameManager->initPopupManager();
    _gameManager->initCheatManager();
}

void Main::goFullScreen() {
    auto& device = Device::instance();
    // enterFullScreen() is the fallback for when hideSystemBars() returns false.
    if (!device.hideSystemBars())
        device.enterFullScreen();
    device.addListener(Device::INVOKE, this, FullScreen::restore);
    device.addListener(Device::ACTIVATE, this, FullScreen::restore);
    FullScreen::restore();
}

void Main::onGameManagerComplete() {
    _gameManager->removeListener(Event::COMPLETE, this, &Main::onGameManagerComplete);
    dispatch(Event::COMPLETE);
}

} // namespace zun
