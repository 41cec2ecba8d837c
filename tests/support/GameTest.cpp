#include "support/GameTest.h"

#include "platform/core/Json.h"
#include "zun/manager/SaveManager.h"

using namespace platform;

namespace test {

void GameTest::launchToTitle(host::HeadlessGame::Preparation prepare) {
    launch(std::move(prepare));
    game->waitForTitle();
}

void GameTest::restartToTitle(double secondsLater) {
    game->restart(secondsLater);
    game->waitForTitle();
}

Value GameTest::storedProfile() const {
    return parseJson(options.stores->read(zun::SaveManager::APP_NAME).value_or("")).value_or(Value());
}

void GameTest::storeProfile(const Value& profile) {
    options.stores->write(zun::SaveManager::APP_NAME, toJson(profile));
}

} // namespace test
