/*
 * Reads a modifier from data and applies it to values by plain arithmetic with the parameter
 * chosen for the curse state.
 */
#include "minigames/common/abilities/AbilityModifier.h"

namespace minigames {

AbilityModifier::AbilityModifier(const platform::Value& data)
    : _valueType(data["valueType"].textOr()),
      _operator(data["operator"].textOr()),
      _param(data.get("param", 0).toNumber()) {
    if (!data["cursedParam"].isNothing())
        _cursedParam = data["cursedParam"].toNumber();
}

// "%" adds just as "+" does, so 100 with a param of 20 becomes 120; an unknown operator leaves the
// value alone.
double AbilityModifier::modify(double value, bool cursed) const {
    const double param = getModifyValue(cursed);
    if (_operator == "+" || _operator == "%")
        return value + param;
    if (_operator == "-")
        return value - param;
    if (_operator == "*")
        return value * param;
    if (_operator == "/")
        return value / param;
    return _operator == "=" ? param : value;
}

} // namespace minigames
