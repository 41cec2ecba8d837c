#pragma once

#include "platform/core/Value.h"

#include <optional>

namespace minigames {

/// Changes a value by an operator and a parameter, which may differ for a cursed player.
class AbilityModifier {
public:
    /// Reads {valueType, operator, param, cursedParam}.
    explicit AbilityModifier(const platform::Value& data);

    const std::string& valueType() const { return _valueType; }
    double modify(double value, bool cursed = false) const;
    /// The parameter, whatever the operator.
    double getModifyValue(bool cursed) const { return cursed ? _cursedParam.value_or(_param) : _param; }
    bool isAddMidifier() const { return _operator == "+" || _operator == "%" || _operator == "-"; }
    bool isMultiplyMidifier() const { return _operator == "*" || _operator == "/"; }

private:
    std::string _valueType;
    std::string _operator;
    double _param;
    std::optional<double> _cursedParam;
};

} // namespace minigames
