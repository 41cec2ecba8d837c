#pragma once

#include <optional>
#include <string_view>

/// The part of the state-machine utilities that needs neither a machine nor the bank.
/// socialTemplate/stateMachine/StateMachineUtils.h adds the rest.
namespace utils::StateMachineUtils {

/// Compares by ">=" (also when there is no comparator), ">", "<=", "<", "=", "==" or "!=".
/// Any other text is logged and never holds.
bool check(std::optional<std::string_view> comparator, double value, double target);

/// The price of skipping a wait, which is the same however long the wait is.
int getCostForSkipTime(int seconds);

} // namespace utils::StateMachineUtils
