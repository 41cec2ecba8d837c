/*
 * Reads amounts and variables by name, tests simple conditions against them, and works out the
 * cost, the time and the skipping of tasks queued in a state machine. A queued task is known by
 * the name of its enter transition, which leaves the current state for a producing state. The
 * producing state's skip transition must lead back to the current state. Cost and skipping both
 * follow that path, by name and then by state id. Only skipping changes the machine and sends
 * events.
 */
#include "socialTemplate/stateMachine/StateMachineUtils.h"

#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "socialTemplate/stateMachine/Complaints.h"
#include "socialTemplate/stateMachine/StateMachineManager.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace platform;
using namespace socialTemplate;

namespace utils::StateMachineUtils {
namespace {

// Cuts "$farm.level*" at its first point, here index 5: the uid is the 4 characters after the "$",
// and the name runs up to a second point or the end, less its last character, which leaves
// "level". Without a manager the result is NaN, as for an unknown machine.
double variableValue(std::string_view target, const ResourceManager& bank) {
    const auto point = target.find('.');
    const std::string_view uid = point > 0 ? target.substr(1, point - 1) : "";
    const std::string_view starred = target.substr(point + 1, target.find('.', point + 1) - point - 1);
    const auto* manager = bank.stateMachineManager();
    const auto machine = manager ? manager->getStateMachineByUid(uid) : nullptr;
    return machine ? machine->getData(starred.substr(0, starred.size() - 1), 0).toNumber() : NOT_A_NUMBER;
}

bool checkSingle(const ResourceManager& bank, const Value& entry) {
    const std::string target = Section(entry).readOnlyIfText("target").value_or("");
    const std::string comparator = Section(entry).readOnlyIfText("comparator").value_or("");
    if (target.empty() || comparator.empty() || !entry["value"].toBool()) {
        reportMisuse("Invalid conditon.");
        return false;
    }
    const double held = extractTargetValue(target, bank);
    // NaN stands for a target that can't be read. It fails before check is called, so not even a
    // "!=" can hold for an unknown machine.
    return !std::isnan(held) && check(comparator, held, entry["value"].toNumber());
}

// Tests the click by its action alone, as the list of targets is empty. transitionCanBeSkiped
// tests the targets separately.
bool clickOpens(Transition& transition, const ResourceManager& bank) {
    return transition.condition().isFulfilledWithMask(GameActionNames::MASK_FOR_CLICK_ACTION, {}) &&
           bank.checkCost(transition.cost());
}

bool transitionCanBeSkiped(const StateMachine& machine, const State& state, std::string_view name,
                           const ResourceManager& bank) {
    const auto refuseTask = [name](std::string_view reason) {
        return refuse(fmt::format("Can't skip task for enter transition '{}', {}.", name, reason));
    };
    const auto enter = state.getTransitionByName(name);
    if (!enter)
        return refuse("Invalid transition name.");
    if (!clickOpens(*enter, bank))
        return refuseTask("condition or cost check fail");
    const StatePtr producing = machine.getStateById(enter->nextStateId());
    if (!producing)
        return refuse("Internal error. Transition has invalid next state id.");
    const auto skip = producing->getTransitionByName(Transition::SKIP);
    if (!skip)
        return refuseTask("skip transition for enter transition target state is not defined");
    if (!clickOpens(*skip, bank))
        return refuseTask("skip transition condition or cost check fail");

    // Now the mask is the other way round, with targets and no actions. The targets are built from
    // this machine's uid, alone, with the enter transition's name and with SKIP, so a condition
    // that doesn't accept them ends the check.
    const std::array clicked{variableTarget(machine.uid(), ""), variableTarget(machine.uid(), name),
                             variableTarget(machine.uid(), Transition::SKIP)};
    if (!enter->condition().isFulfilledWithMask({}, clicked) || !skip->condition().isFulfilledWithMask({}, clicked))
        return refuseTask("invalid target name in enter or exit transition");
    const StatePtr after = machine.getStateById(skip->nextStateId());
    if (!after)
        return refuse("Internal error - transition has invalid target state id.");
    // The round trip must end in the very state object it began in, because the next queued name
    // is looked up in that same state.
    if (after.get() != &state)
        return refuse("Internal error - exit transition has invalid target state. Target exit transition state must be "
                      "equal to current state.");
    return true;
}

} // namespace

double extractTargetValue(std::string_view target, const ResourceManager& bank) {
    // The colon is tested first, so a name with both a colon and a point gives NaN instead of
    // being read as a variable.
    if (target.find(':') != std::string_view::npos)
        return NOT_A_NUMBER;
    if (target.find('.') == std::string_view::npos)
        return bank.getResourceCountByTypeId(target);
    return variableValue(target, bank);
}

bool quickConditionCheck(const Value& condition, const ResourceManager& bank) {
    // An empty list holds, since no entry in it fails, but a missing condition does not.
    if (condition.isList())
        return std::ranges::all_of(condition.items(), [&](const Value& entry) { return checkSingle(bank, entry); });
    return !condition.isNothing() && checkSingle(bank, condition);
}

TypeValueList getSkipCostForQueuedTasks(const StateMachine& machine,
                                        const std::optional<std::vector<std::string>>& typeIds) {
    TypeValueList sum;
    for (const std::string& name : machine.getQueuedEnterTransitionNames()) {
        const auto enter = machine.currentState()->getTransitionByName(name);
        const StatePtr producing = enter ? machine.getStateById(enter->nextStateId()) : nullptr;
        // A task whose enter transition, producing state or skip transition is not found adds
        // nothing to the sum and is not reported.
        if (const auto skip = producing ? producing->getTransitionByName(Transition::SKIP) : nullptr)
            sum.append(skip->cost());
    }
    // A given but empty list of types removes every entry; only an absent one leaves the sum
    // whole.
    if (typeIds)
        std::erase_if(sum.list, [&](const Target& entry) { return std::ranges::count(*typeIds, entry.typeId) == 0; });
    return sum;
}

double getTotalTimeForQueuedTasks(const StateMachine& machine) {
    double total = 0;
    // The running task counts with what is left of it, the waiting ones in full: 2000 left and two
    // waiting tasks of 5000 make 12000.
    machine.queueVisit([&total](const Transition&, const Transition& exit, bool running) {
        total += running ? exit.remainingTime() : exit.targetTime();
    });
    return total;
}

double getTimeForCurrentProcessedTask(const StateMachine& machine) {
    return machine.isLockedByQueue() ? machine.getCurrentQueueTaskRemainingTime() : 0;
}

void trySkipQueuedTasks(StateMachine& machine, EventDispatcher& eventBus, const ResourceManager& bank) {
    if (!machine.isLockedByQueue()) {
        Debug::warning(
            fmt::format("Can't skip queued task. Queue for state machine with uid '{}' is empty.", machine.uid()));
        return;
    }
    const StatePtr state = machine.currentState();
    // The names must be taken before the queue is emptied, as they are read from it.
    const std::vector names = machine.getQueuedEnterTransitionNames();
    // Emptying comes before the checks because it brings the refunds, so checkCost can count what
    // the cancelled tasks had cost.
    machine.queueEmpty();
    for (const std::string& name : names)
        if (transitionCanBeSkiped(machine, *state, name, bank)) {
            // The first event names the transition to enter, the second only the machine. A name
            // that fails its check is passed over, and the loop goes on with the next.
            eventBus.dispatch(InterfaceEvent(InterfaceEvent::ITEM_BUTTON_CLICKED, machine.uid(), name));
            eventBus.dispatch(InterfaceEvent(InterfaceEvent::OBJECT_CLICKED, machine.uid()));
        }
}

} // namespace utils::StateMachineUtils
