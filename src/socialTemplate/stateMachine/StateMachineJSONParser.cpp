/*
 * Turns a JSON description into a ready StateMachine, checking names and cross-references on the
 * way. parseWithString only parses the text and passes the result to parseWithJSONObject, which
 * rejects a description without a states map or a known initial state before it builds anything. A
 * StatesReader then makes the states in written order, each with its transitions. State ids are
 * positions in that written order, so a transition may name a state that comes later in the
 * description. Nothing is resolved by name again after that: targets and the initial state are
 * handed on as ids.
 */
#include "socialTemplate/stateMachine/StateMachineJSONParser.h"

#include "platform/core/Json.h"
#include "socialTemplate/stateMachine/conditions/ConditionFactory.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

using namespace platform;
using namespace utils;

namespace socialTemplate::StateMachineJSONParser {
namespace {

constexpr std::string_view INVALID_INPUT = "Invalid state machine description - invalid input data.";
constexpr std::string_view NAMING_HINT =
    "Remember: if transition name is not defined next state ('to' parameter) will be used.";

void reportInvalid(std::string_view reason) {
    Debug::error(fmt::format("{} {}", INVALID_INPUT, reason));
}

/// Reads the states of one machine, which are numbered in the order in which they are written.
class StatesReader {
public:
    // Copies the entries, but only refers to the bank and the uid, so both must outlive the
    // reader.
    StatesReader(const ResourceManager& bank, const Value& states, std::string_view uid)
        : _bank(bank), _states(states.entries()), _uid(uid) {}

    // The id is the position among the entries: with idle, work and done, "work" gives 1. A
    // missing name is turned down separately, so that its text form can't match a state by chance.
    std::optional<int> idOf(const Value& name) const {
        const auto found = std::ranges::find(_states, name.toText(), &Value::Entry::first);
        if (name.isNothing() || found == _states.end())
            return std::nullopt;
        return static_cast<int>(found - _states.begin());
    }

    std::vector<StatePtr> read() const {
        std::vector<StatePtr> states;
        for (const auto& [name, description] : _states) {
            // Only reported, not skipped: leaving a state out would shift the ids of all later
            // ones away from what idOf returns.
            if (description.isNothing())
                reportInvalid(
                    fmt::format("Description for state '{}' is missing. Empty state will be generated.", name));
            const Debug::ScopedInfo context("Creating state", name);
            // The size before the push is the new state's id, which equals its position in _states
            // because each entry yields exactly one state.
            states.push_back(create<State>(static_cast<int>(states.size()), name,
                                           readTransitions(description["transitions"].items()), description["data"],
                                           description["canBeQueue"] == true));
        }
        return states;
    }

private:
    // Reads what it can of one state's transitions. Those with an unknown target or without a
    // condition are left out, and ids count only the ones kept: if the second of three is dropped,
    // the others get 0 and 1.
    std::vector<TransitionPtr> readTransitions(const Value::List& descriptions) const {
        std::vector<TransitionPtr> transitions;
        std::set<std::string> usedNames;
        for (int position = 0; position < std::ssize(descriptions); ++position) {
            const Value& description = descriptions[position];
            auto reward = readReward(description);
            auto cost = readCost(description);
            const Value to = description["to"];
            const std::string name = description["name"].textOr(to.textOr());
            // Runs before the target is checked, so a transition that is dropped below has still
            // used up its name.
            checkName(name, position, usedNames);

            const auto targetId = idOf(to);
            if (!targetId) {
                reportInvalid(fmt::format("Name '{}' is not valid state name.", to.textOr("null")));
                continue;
            }
            const Debug::ScopedInfo context("Creating transition number", position);
            // The factory may return null, and then the transition is dropped.
            if (auto condition = ConditionFactory::constructCondition(_bank, description["condition"], _uid))
                transitions.push_back(std::make_shared<Transition>(static_cast<int>(transitions.size()),
                                                                   std::move(condition), name, *targetId, to.toText(),
                                                                   std::move(cost), std::move(reward)));
        }
        return transitions;
    }

    // A reward key that is present gives a Reward even if its list is empty; an empty cost, in
    // contrast, counts as no cost.
    std::optional<Reward> readReward(const Value& transition) const {
        return transition.has("reward") ? std::optional(Reward(transition["reward"].items(), _uid)) : std::nullopt;
    }

    std::optional<TypeValueList> readCost(const Value& transition) const {
        const TypeValueList cost(transition["cost"].items(), _uid);
        return cost.list.empty() ? std::nullopt : std::optional(cost);
    }

    void checkName(const std::string& name, int position, std::set<std::string>& usedNames) const {
        Debug::assertThat(!name.empty(), fmt::format("{}Transition name and next state can't be empty. {}",
                                                     INVALID_INPUT, NAMING_HINT));
        // insert() both records the name and tells whether it was new, so each name must be
        // checked just once.
        Debug::assertThat(usedNames.insert(name).second,
                          fmt::format("{}Transition names collision for name '{}' in state {} in machine '{}'. {}",
                                      INVALID_INPUT, name, position, _uid, NAMING_HINT));
    }

    const ResourceManager& _bank;
    Value::Entries _states;
    std::string_view _uid;
};

} // namespace

StateMachinePtr parseWithJSONObject(const ResourceManager& bank, const Value& description, std::string_view uid) {
    const Debug::ScopedInfo context("Creating state machine with UID", uid);
    if (!description["states"].isMap()) {
        reportInvalid("States list is missing.");
        return nullptr;
    }
    const StatesReader states(bank, description["states"], uid);
    const auto initialStateId = states.idOf(description["initialState"]);
    if (!initialStateId) {
        reportInvalid("Invalid initial state name.");
        return nullptr;
    }
    // The states are built only here, after both checks have passed.
    return create<StateMachine>(std::string(uid), states.read(), *initialStateId, description["initialData"]);
}

// Text that does not parse becomes a null value; that has no states map, so the result is a null
// machine.
StateMachinePtr parseWithString(const ResourceManager& bank, std::string_view text, std::string_view uid) {
    return parseWithJSONObject(bank, parseJson(text).value_or(nullptr), uid);
}

} // namespace socialTemplate::StateMachineJSONParser
