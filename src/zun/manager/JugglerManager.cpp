#include "zun/manager/JugglerManager.h"

#include "platform/core/FrameLoop.h"

using namespace platform;

namespace zun {

namespace {

void retire(JugglerManager::ClockPtr& clock) {
    if (!clock)
        return;
    rootClock().remove(clock.get());
    releaseLater(clock);
}

} // namespace

JugglerManager::JugglerManager(SingletonKey) {
    init();
}

void JugglerManager::init() {
    for (auto* clock : {&_ui, &_minigame, &_tutorial}) {
        retire(*clock);
        *clock = std::make_shared<Clock>();
    }
}

void JugglerManager::clean() {
    for (auto* clock : {&_ui, &_minigame, &_tutorial}) {
        if (*clock)
            (*clock)->purge();
        retire(*clock);
    }
}

void JugglerManager::setMinigame(ClockPtr clock) {
    if (clock == _minigame)
        return;
    retire(_minigame);
    _minigame = std::move(clock);
}

} // namespace zun
