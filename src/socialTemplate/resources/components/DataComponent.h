#pragma once

#include "socialTemplate/resources/components/BaseComponent.h"
#include "utils/Collections.h"

namespace socialTemplate {

/// The saved data of an item with a Config behaviour.
class DataComponent : public BaseComponent {
public:
    std::vector<std::string> gladiatorsToBuy;

    std::string_view componentId() const override { return "comp::DataComponent"; }

    platform::Value serialize() const override {
        return platform::Value::map({{"gToBuy", utils::VectorUtils::toArray(gladiatorsToBuy)}});
    }

    /// Adds the saved entries to those already there.
    void deserialize(const platform::Value& record) override {
        utils::VectorUtils::addArray(gladiatorsToBuy, record["gToBuy"]);
    }
};

} // namespace socialTemplate
