#pragma once

#include "platform/core/Value.h"

/// Turns loose values into indented, multi-line dumps for log messages.
namespace utils::ObjectTracer {

/// The dump of each value, headed by its position.
std::string toStringObject(const platform::Value::List& values);
/// Writes the values to the trace output, dumped as one list.
void traceObject(const platform::Value::List& values);

} // namespace utils::ObjectTracer
