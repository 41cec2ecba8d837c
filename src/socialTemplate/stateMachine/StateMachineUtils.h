#pragma once

#include "socialTemplate/stateMachine/StateMachine.h"
#include "utils/StateMachineUtils.h"

/// The state-machine utilities that need a machine or the bank. They join those of utils/StateMachineUtils.h, and the
/// whole set answers to both utils::StateMachineUtils and socialTemplate::StateMachineUtils.
namespace utils::StateMachineUtils {

/// The user's count of a resource, or the value of a variable "$uid.name*".
/// NaN for a variable of an unknown machine, and for a name with a ":", such as a statistic's.
double extractTargetValue(std::string_view target, const socialTemplate::ResourceManager& bank);

/// Tests {target, value, comparator}, or a list of them, against the bank. All three must be given, and 0 is no value.
bool quickConditionCheck(const platform::Value& condition, const socialTemplate::ResourceManager& bank);

/// The sum of the "skip" costs of all queued tasks; only in the given types, if any are given.
socialTemplate::TypeValueList
getSkipCostForQueuedTasks(const socialTemplate::StateMachine& machine,
                          const std::optional<std::vector<std::string>>& typeIds = std::nullopt);
/// Both in milliseconds; 0 for an empty queue.
double getTotalTimeForQueuedTasks(const socialTemplate::StateMachine& machine);
double getTimeForCurrentProcessedTask(const socialTemplate::StateMachine& machine);

/// Cancels and refunds every task. For each that could be started and skipped by clicks, it then sends those clicks.
void trySkipQueuedTasks(socialTemplate::StateMachine& machine, platform::EventDispatcher& eventBus,
                        const socialTemplate::ResourceManager& bank);

} // namespace utils::StateMachineUtils

namespace socialTemplate {

namespace StateMachineUtils = utils::StateMachineUtils;

} // namespace socialTemplate
