#pragma once

#include "platform/core/Number.h"
#include "socialTemplate/stateMachine/stateMachineComponents/Transition.h"

namespace socialTemplate {

/// One state of a machine, with its transitions in the order in which they are tried. Make it with create().
class State : public virtual platform::Object {
public:
    State(int id, std::string name, std::vector<TransitionPtr> transitions, const platform::Value& data,
          bool canBeQueue);

    /// Its position in the machine's list of states.
    int id() const { return _id; }
    const std::string& name() const { return _name; }
    /// Free data for the item's own code; an empty object when the description gives none.
    const platform::Value& data() const { return _data; }
    bool canBeQueue() const { return _canBeQueue; }

    std::vector<TransitionPtr> transitions() const { return _transitions; }
    /// The first of that name, or null.
    TransitionPtr getTransitionByName(std::string_view name) const;
    TransitionPtr getTransitionById(int id) const { return _transitions.at(id); }

    /// Whether any transition does.
    bool waitsForAction(ActionId action) const;
    bool waitsOnlyForAction(ActionId action) const;
    bool waitsForClick() const { return waitsForAction(GameActionNames::CLICK); }
    bool waitsOnlyForClick() const { return waitsOnlyForAction(GameActionNames::CLICK); }

    void activateConditions();
    void deactivateConditions();

    /// When the state was last entered; NaN before the first time.
    double stateEnterTimestamp() const { return _enterTimestamp; }
    void stateEnter();
    /// Dates the entry by the start of the last restored wait, if there is one.
    void stateEnterAfterDeserialize();

    void clean();
    std::string toString() const;

protected:
    void onCreated() override;

private:
    int _id;
    std::string _name;
    std::vector<TransitionPtr> _transitions;
    platform::Value _data;
    bool _canBeQueue;
    double _enterTimestamp = platform::NOT_A_NUMBER;
};

using StatePtr = std::shared_ptr<State>;

} // namespace socialTemplate
