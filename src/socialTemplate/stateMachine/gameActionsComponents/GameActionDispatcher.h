#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"

namespace socialTemplate {

class GameAction;
class ResourceManager;
class StateMachineManager;
struct InterfaceEvent;
struct ResourceEvent;

/// Turns clicks and resource reports on the bus into game actions for the state machines.
class GameActionDispatcher : public virtual platform::Object {
public:
    static constexpr double TIMER_TICK_DELAY = 250;

    GameActionDispatcher(const ResourceManager& bank, platform::EventDispatcher& dispatcher,
                         StateMachineManager& manager);

    /// Leaves the timer stopped: nothing in this game waits, so time reaches the machines by forceTimerTick() alone.
    void startTimer() {}
    void stopTimer() { _timer.stop(); }
    void forceTimerTick();

private:
    void onObjectClicked(const InterfaceEvent& event);
    void onResourceAmountChanged(const ResourceEvent& event);
    std::vector<std::string> targetsOf(const std::string& typeId) const;
    void send(const GameAction& action) const;

    const ResourceManager& _bank;
    std::weak_ptr<StateMachineManager> _manager;
    platform::Timer _timer{TIMER_TICK_DELAY};
};

} // namespace socialTemplate
