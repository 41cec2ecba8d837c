#pragma once

#include "socialTemplate/stateMachine/interfaces/ICondition.h"

namespace socialTemplate {

class ResourceManager;

namespace ConditionFactory {

/// Builds the tree of a description: a list or {"and": [...]}, {"or": [...]}, or a leaf {"action", "target", "value",
/// "comparator", "lock"}. A broken leaf becomes a condition that never holds; a missing or empty tree gives null.
ConditionPtr constructCondition(const ResourceManager& bank, const platform::Value& description,
                                std::string_view ownerUid);

} // namespace ConditionFactory
} // namespace socialTemplate
