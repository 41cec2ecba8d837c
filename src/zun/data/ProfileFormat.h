#pragma once

#include "platform/core/Value.h"

/// The player's whole profile as one map of plain values: the form of the local store and of the backend's copy.
namespace zun::ProfileFormat {

/// The profile as it is in memory.
platform::Value write();

/// Takes the stored keys into memory without sending any event. A key that is missing, or whose value has the wrong
/// shape, leaves memory as it is; an integer key that holds no whole number reads as 0.
void read(const platform::Value& stored);

} // namespace zun::ProfileFormat
