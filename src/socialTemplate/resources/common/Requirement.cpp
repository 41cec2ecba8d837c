/*
 * Parses requirement entries into targets with an amount and an optional comparator, and compares
 * a held amount with them through StateMachineUtils.
 */
#include "socialTemplate/resources/common/Requirement.h"

#include "utils/Debug.h"
#include "utils/StateMachineUtils.h"

using namespace platform;
using namespace utils;

namespace socialTemplate {

std::optional<SingleRequirement> SingleRequirement::createFromObject(const Value& entry, std::string_view ownerUid) {
    const std::string target = entry[TYPE_ID].textOr();
    if (!Debug::assertThat(!target.empty(), "TypeId can't be empty."))
        return std::nullopt;
    // A missing comparator stays unset, and check() receives it that way.
    return SingleRequirement{Target::parse(target, ownerUid), entry[VALUE].toNumber(),
                             Section(entry).readOptionalText(COMPARATOR)};
}

bool SingleRequirement::compare(double current) const {
    return StateMachineUtils::check(comparator, current, value);
}

Requirement Requirement::createFromArray(const Value::List& entries, std::string_view ownerUid) {
    Requirement requirement;
    // An entry without a target is dropped and cannot block the requirement: two entries, one of
    // them without a type id, leave a single comparison.
    for (const Value& entry : entries)
        if (auto single = SingleRequirement::createFromObject(entry, ownerUid))
            requirement.requirements.push_back(std::move(*single));
    return requirement;
}

} // namespace socialTemplate
