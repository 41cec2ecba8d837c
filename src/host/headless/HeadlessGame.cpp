#include "host/headless/HeadlessGame.h"

#include "zun/Main.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/BackButtonManager.h"

#include <fmt/format.h>

namespace host {

HeadlessGame::HeadlessGame(HeadlessOptions options, Preparation prepare)
    : _options(std::move(options)), _prepare(std::move(prepare)) {
    launch();
}

void HeadlessGame::launch() {
    _host.emplace(_options);
    if (_prepare)
        _prepare(*_host);
    zun::Main::launch();
}

void HeadlessGame::restart(double secondsLater) {
    _options.startTime = _host->system().now() + secondsLater * 1000;
    launch();
}

void HeadlessGame::waitForScene(std::string_view sceneName) {
    const auto& keys = zun::BackButtonManager::instance();
    driver().waitUntil([&] { return keys.currentSceneName == sceneName && !keys.blockBackButton; },
                       fmt::format("the scene \"{}\"", sceneName));
}

void HeadlessGame::waitForTitle() {
    waitForScene(zun::SceneNames::INIT_SCENE);
}

} // namespace host
