#pragma once

#include "minigames/interfaces/IAbility.h"
#include "socialTemplate/resources/ResourceDescription.h"

namespace minigames {

/// One skill of one player in one level. Whoever makes it adds one ability for each of its outcomes.
class Skill {
public:
    static constexpr std::string_view PASSIVE = "PASSIVE";

    Skill(const socialTemplate::ResourceDescription& description, std::string_view type, double preCharged)
        : _description(description), _type(type), _preCharged(preCharged) {}

    AbilityList abilities;

    const socialTemplate::ResourceDescription& resourceDescription() const { return _description; }
    const std::string& typeId() const { return _description.typeId(); }
    const std::string& name() const { return _description.name(); }
    const std::string& description() const { return _description.description(); }
    const std::string& type() const { return _type; }
    /// The share of its mana that the skill starts with.
    double preCharged() const { return _preCharged; }

private:
    const socialTemplate::ResourceDescription& _description;
    std::string _type;
    double _preCharged;
};

} // namespace minigames
