#pragma once

#include "platform/core/Object.h"

#include <string_view>

namespace socialTemplate {

class StateMachine;

class IStateMachineRetriever : public virtual platform::Object {
public:
    /// Null when there is none.
    virtual std::shared_ptr<StateMachine> getStateMachineByUid(std::string_view uid) const = 0;
};

} // namespace socialTemplate
