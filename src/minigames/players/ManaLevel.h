#pragma once

#include <string>
#include <string_view>

namespace minigames {

/// One mana meter of a spell.
class ManaLevel {
public:
    /// The type of a meter that takes every colour.
    static constexpr std::string_view ANY = "ANY";

    ManaLevel(std::string_view type, int target) : _type(type), _target(target) {}

    const std::string& type() const { return _type; }
    bool isTtype(std::string_view type) const { return _type == ANY || _type == type; }
    int targetValue() const { return _target; }
    void setTargetValue(int target) { _target = target; }
    double currentValue() const { return _current; }
    bool isReady() const { return _current >= _target; }
    /// A meter without a target counts as full.
    double ratio() const;

    void chargeBy(double amount);
    void drain() { _current = 0; }
    /// An amount of 0 or less changes nothing.
    void drain(double amount);

private:
    std::string _type;
    int _target;
    double _current = 0;
};

} // namespace minigames
