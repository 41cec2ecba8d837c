#pragma once

#include "socialTemplate/stateMachine/StateMachine.h"

/// Builds machines from their descriptions:
///
///     {"initialState": "idle", "initialData": {...},
///      "states": {"idle": {"data": {...}, "transitions": [{"to", "name", "condition", "cost", "reward"}]}, ...}}
///
/// Without states or a valid initial state there is no machine. Any other fault is logged, and the rest is kept.
namespace socialTemplate::StateMachineJSONParser {

/// The machine is in its initial state, and not yet enabled.
StateMachinePtr parseWithJSONObject(const ResourceManager& bank, const platform::Value& description,
                                    std::string_view uid);
StateMachinePtr parseWithString(const ResourceManager& bank, std::string_view text, std::string_view uid);

} // namespace socialTemplate::StateMachineJSONParser
