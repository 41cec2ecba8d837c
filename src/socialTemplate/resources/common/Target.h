#pragma once

#include <string>
#include <string_view>

namespace socialTemplate {

/// What an amount is counted in: a resource, or a numeric variable of a state machine.
/// A resource is written as its type id, a variable as "$uid.name*", and a variable of the owner's machine as "name*".
struct Target {
    /// The resource's type id, or the machine's uid.
    std::string typeId;
    /// Empty for a resource.
    std::string variable;

    /// A malformed text is logged, and gives whatever could be cut out of it.
    static Target parse(std::string_view text, std::string_view ownerUid = {});

    bool isVariable() const { return !variable.empty(); }
    bool sameTarget(const Target& other) const { return typeId == other.typeId && variable == other.variable; }
};

/// "$uid.variable*": the name under which a machine's variable is reported, and a click on the machine is counted.
std::string variableTarget(std::string_view machineUid, std::string_view variable);

/// Whether the text is of the form "name*".
bool isOwnVariable(std::string_view text);

} // namespace socialTemplate
