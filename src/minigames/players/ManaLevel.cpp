/*
 * Caps a meter's charge at its target when charging, and at zero when draining by an amount.
 */
#include "minigames/players/ManaLevel.h"

#include <algorithm>

namespace minigames {

double ManaLevel::ratio() const {
    return _target == 0 ? 1 : _current / _target;
}

void ManaLevel::chargeBy(double amount) {
    _current = std::min<double>(_target, _current + amount);
}

void ManaLevel::drain(double amount) {
    if (amount > 0)
        _current = std::max(0.0, _current - amount);
}

} // namespace minigames
