#pragma once

#include "socialTemplate/stateMachine/StateMachine.h"
#include "socialTemplate/stateMachine/interfaces/IStateMachineRetriever.h"

namespace socialTemplate {

/// The registry of machines, and the one door through which game actions reach them. A registered machine can be
/// found by its uid; a subscribed one is handed every action, strictly one after another: an action raised during an
/// update waits until that is over. Make it with create(), and give it to the bank to keep.
class StateMachineManager : public IStateMachineRetriever {
public:
    /// Throws when there is a manager already.
    StateMachineManager(platform::EventDispatcher& dispatcher, ResourceManager& bank);

    /// Throws when there is none.
    static StateMachineManager& instance();
    /// Forgets every machine, and makes room for a new manager.
    void clean();

    void registerMachine(const StateMachinePtr& machine);
    void unregisterMachine(const StateMachinePtr& machine);
    /// The first registered machine with that uid.
    StateMachinePtr getStateMachineByUid(std::string_view uid) const override;
    std::vector<StateMachinePtr> getAllStateMachines() const { return _registered; }

    /// Enables the machine. If an action is being handed out, the machine gets only the later ones.
    void subscribe(const StateMachinePtr& machine);
    void unsubscribe(StateMachinePtr machine);
    void activateStateMachines();

    /// Sends QUEUE_EMPTY on the dispatcher when this action and all that it caused have been handed out.
    void update(const GameAction& action);

    /// Actions are held back until every suspend() has had its wakeup().
    void suspend() { ++_suspensions; }
    void wakeup();
    /// Actions are dropped while disable() has been called more often than enable().
    void enable() { ++_enableCount; }
    void disable() { --_enableCount; }

    std::string debugListActiveStateMachines() const;
    std::string debugListRegisteredStateMachines() const;
    /// The key is the uid of a subscribed machine, or else its position.
    OptionalText debugDumpStateMachine(std::string_view key) const;

protected:
    void onCreated() override;

private:
    void handOutWaitingActions();
    void processUpdate(const GameAction& action);
    std::vector<StateMachinePtr> subscribed() const;

    platform::EventDispatcher* _dispatcher;
    std::weak_ptr<ResourceManager> _bank;
    std::vector<StateMachinePtr> _registered;
    std::vector<StateMachinePtr> _activeMachines;
    /// Subscribed while an action was being handed out.
    std::vector<StateMachinePtr> _waitingMachines;
    std::deque<GameAction> _waitingActions;
    int _enableCount = 0;
    int _suspensions = 0;
    bool _updating = false;
};

} // namespace socialTemplate
