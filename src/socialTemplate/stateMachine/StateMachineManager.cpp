/*
 * Keeps the known machines and feeds game actions to the subscribed ones, one action at a time.
 * update() only queues an action and then tries to hand out the queue; a call made from inside a
 * running update returns at once, and the outer loop picks its action up. Machines subscribed in
 * the meantime wait in a second list, which is merged after each action. Registration and
 * subscription are independent: the first serves lookups by uid, the second decides who gets
 * actions. The current manager is found through a weak singleton slot, filled after creation and
 * freed by clean().
 */
#include "socialTemplate/stateMachine/StateMachineManager.h"

#include "platform/core/Singletons.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "socialTemplate/stateMachine/Complaints.h"
#include "utils/Collections.h"
#include "utils/Debug.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

using Machines = std::vector<StateMachinePtr>;

// Weak, so the slot does not keep the manager alive; once the manager is gone, the slot counts as
// free.
struct Current {
    std::weak_ptr<StateMachineManager> manager;
};

bool contains(const Machines& machines, const StateMachinePtr& machine) {
    return std::ranges::find(machines, machine) != machines.end();
}

StateMachinePtr firstWithUid(const Machines& machines, std::string_view uid) {
    const auto found = std::ranges::find(machines, uid, &StateMachine::uid);
    return found == machines.end() ? nullptr : *found;
}

// Lines are sorted by text, but the number in brackets is the position before sorting. Machines b
// and a with firstWaiting 1 give "a [1] (waiting)" and then "b [0]".
std::string sortedListing(const Machines& machines, std::size_t firstWaiting) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < machines.size(); ++index)
        lines.push_back(
            fmt::format("{} [{}]{}", machines[index]->uid(), index, index < firstWaiting ? "" : " (waiting)"));
    std::ranges::sort(lines);
    return fmt::to_string(fmt::join(lines, "\n"));
}

} // namespace

// Only checks that the slot is free. Filling it is left to onCreated(), since a shared pointer to
// this object can't be had while it is still being constructed.
StateMachineManager::StateMachineManager(EventDispatcher& dispatcher, ResourceManager& bank)
    : _dispatcher(&dispatcher), _bank(shared(&bank)) {
    if (!Singletons::get<Current>().manager.expired())
        throw std::logic_error("Only one instance should be created.");
}

void StateMachineManager::onCreated() {
    Singletons::get<Current>().manager = shared(this);
}

// The lock ends with the call, so the reference is good only as long as someone else owns the
// manager.
StateMachineManager& StateMachineManager::instance() {
    const auto manager = Singletons::get<Current>().manager.lock();
    if (!manager)
        throw std::logic_error("Singleton instance was not created.");
    return *manager;
}

void StateMachineManager::clean() {
    // The dispatcher doubles as a mark for "not cleaned yet". A second clean() must not empty the
    // slot, which may by then belong to a new manager.
    if (std::exchange(_dispatcher, nullptr))
        Singletons::get<Current>().manager.reset();
    _bank.reset();
    _registered.clear();
    _activeMachines.clear();
    _waitingMachines.clear();
    // With the lists empty, a clean() called by a listener also ends the hand-out in progress: no
    // machine passes the check in processUpdate and no action is left for the loop.
    _waitingActions.clear();
}

// Compares machines by identity, not by uid. Two machines with one uid can both be registered, and
// lookups then find the earlier one.
void StateMachineManager::registerMachine(const StateMachinePtr& machine) {
    if (contains(_registered, machine))
        Debug::error(
            fmt::format("Can't second time register this same state machine! Machine uid '{}'.", machine->uid()));
    else
        _registered.push_back(machine);
}

void StateMachineManager::unregisterMachine(const StateMachinePtr& machine) {
    VectorUtils::removeFromVector(_registered, machine);
}

StateMachinePtr StateMachineManager::getStateMachineByUid(std::string_view uid) const {
    return firstWithUid(_registered, uid);
}

void StateMachineManager::subscribe(const StateMachinePtr& machine) {
    if (contains(subscribed(), machine)) {
        reportMisuse("Can't second time subscribe this same state machine! " + machine->uid());
        return;
    }
    (_updating ? _waitingMachines : _activeMachines).push_back(machine);
    // The bank comes before enable(), so that the machine has it from the moment it is enabled.
    // unsubscribe() undoes this in reverse.
    machine->setResourceManager(_bank);
    machine->enable();
}

// Takes its own copy of the pointer: a reference could point into the very lists that are erased
// from, and the machine must stay alive for the calls that follow.
void StateMachineManager::unsubscribe(StateMachinePtr machine) {
    if (std::erase(_waitingMachines, machine) + std::erase(_activeMachines, machine) == 0) {
        reportMisuse("Can't unsubscribe machine. Machine probably was not subscribed or unsubscribe was called second "
                     "time. " +
                     machine->uid());
        return;
    }
    machine->disable();
    machine->setResourceManager({});
}

// Machines still waiting to join are passed over.
void StateMachineManager::activateStateMachines() {
    std::ranges::for_each(_activeMachines, &StateMachine::activate);
}

void StateMachineManager::update(const GameAction& action) {
    if (_enableCount < 0)
        return;
    if (!action.validateData())
        reportMisuse("Invalid game action value! " + action.toString());
    // Stored as a copy, so the caller's action need not outlive the call.
    _waitingActions.push_back(action);
    handOutWaitingActions();
}

void StateMachineManager::wakeup() {
    // Keeps the count from going below zero: at -1, the next suspend() would only bring it back to
    // 0 and hold nothing back.
    if (_suspensions == 0) {
        Debug::error("Internal error - this method should not be called.");
        return;
    }
    --_suspensions;
    handOutWaitingActions();
}

std::string StateMachineManager::debugListActiveStateMachines() const {
    return sortedListing(subscribed(), _activeMachines.size());
}

std::string StateMachineManager::debugListRegisteredStateMachines() const {
    return sortedListing(_registered, _registered.size());
}

// A uid wins over a position, so a machine whose uid is "3" hides the one at position 3. Positions
// are those shown by debugListActiveStateMachines(), not those of the registered list.
OptionalText StateMachineManager::debugDumpStateMachine(std::string_view key) const {
    const Machines machines = subscribed();
    if (const auto named = firstWithUid(machines, key))
        return named->dump();
    const int position = toInt(parseLeadingInt(key));
    return position >= 0 && position < std::ssize(machines) ? machines[position]->dump() : OptionalText();
}

// Actions raised by listeners go to the back of the queue. If A raises B while C is already
// waiting, the order is A, C, B.
void StateMachineManager::handOutWaitingActions() {
    if (_updating || _suspensions > 0 || _waitingActions.empty())
        return;
    _updating = true;
    while (!_waitingActions.empty()) {
        // Taken out of the queue first, because listeners may add to the queue or clear it while
        // the action is in use.
        const GameAction action = std::move(_waitingActions.front());
        _waitingActions.pop_front();
        processUpdate(action);
    }
    // Reset before the event, so that an action raised by a listener of QUEUE_EMPTY is handed out
    // at once. The dispatcher is null if clean() was called during the loop.
    _updating = false;
    if (_dispatcher)
        _dispatcher->dispatch(InterfaceEvent(InterfaceEvent::QUEUE_EMPTY));
}

void StateMachineManager::processUpdate(const GameAction& action) {
    // Listeners may unsubscribe machines that are still to come.
    for (const auto& machine : Machines(_activeMachines))
        if (contains(_activeMachines, machine))
            machine->update(&action);
    // Merging only now means that a new machine's first action is the next one. Machines
    // unsubscribed during the loop have already left both lists and do not come back.
    _activeMachines = subscribed();
    _waitingMachines.clear();
}

// Active machines come first; debugListActiveStateMachines() relies on that to mark everything
// after them as waiting.
Machines StateMachineManager::subscribed() const {
    Machines machines = _activeMachines;
    machines.insert(machines.end(), _waitingMachines.begin(), _waitingMachines.end());
    return machines;
}

} // namespace socialTemplate
