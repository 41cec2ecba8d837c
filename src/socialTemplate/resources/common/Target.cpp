/*
 * Translates between the written form of a target and its parts. parse() cuts the text up and
 * variableTarget() puts a machine's variable back together; the trailing star is what separates
 * variables from resources.
 */
#include "socialTemplate/resources/common/Target.h"

#include "utils/Debug.h"

#include <fmt/format.h>

using namespace utils;

namespace socialTemplate {

Target Target::parse(std::string_view text, std::string_view ownerUid) {
    if (!text.ends_with('*'))
        return {std::string(text)};

    std::string_view uid;
    std::string_view variable = text.substr(0, text.size() - 1);
    // Tests the full text, since variable has already lost its star.
    if (isOwnVariable(text)) {
        Debug::assertThat(!ownerUid.empty(), "Owner UID is not declared and reward definition needs it!");
        uid = ownerUid;
    } else if (const auto point = variable.find('.'); point != std::string_view::npos) {
        // For "$city.gold*" the point is at 5: the uid is the 4 characters after the dollar, and
        // removing 6 leaves "gold".
        uid = variable.substr(1, point - 1);
        variable.remove_prefix(point + 1);
    }
    Debug::assertThat(!uid.empty(), fmt::format("Can't extract machine name from gived resource name: '{}'.", text));
    Debug::assertThat(!variable.empty(),
                      fmt::format("Can't extract variable name from gived resource name: '{}'.", text));
    return {std::string(uid), std::string(variable)};
}

std::string variableTarget(std::string_view machineUid, std::string_view variable) {
    return fmt::format("${}.{}*", machineUid, variable);
}

bool isOwnVariable(std::string_view text) {
    return text.ends_with('*') && !text.starts_with('$');
}

} // namespace socialTemplate
