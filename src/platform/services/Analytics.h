#pragma once

#include "platform/core/Value.h"

namespace platform {

/// A service that counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void openRecord(std::string_view apiKey) = 0;
    virtual void logEvent(std::string_view event, const Value& parameters) = 0;
    virtual void closeRecord() = 0;
};

} // namespace platform
