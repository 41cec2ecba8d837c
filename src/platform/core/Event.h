#pragma once

#include "platform/core/Value.h"

#include <algorithm>

namespace platform {

class EventDispatcher;

/// A named notice with loose data. Events with typed fields derive from it.
class Event {
public:
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";

    explicit Event(std::string_view type, Value data = {}, bool bubbles = false);
    virtual ~Event();

    const std::string& type() const { return _type; }
    const Value& data() const { return _data; }
    bool bubbles() const { return _bubbles; }

    /// The dispatcher that the event was sent on, and the one whose listeners are running now.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// The listeners of the current dispatcher still run, but the event bubbles no further.
    void stopPropagation() const { _propagation = std::max(_propagation, Propagation::NoBubbling); }
    /// No further listener hears the event.
    void stopImmediatePropagation() const { _propagation = Propagation::Ended; }

private:
    friend class EventDispatcher;
    enum class Propagation { Free, NoBubbling, Ended };

    std::string _type;
    Value _data;
    bool _bubbles;
    mutable Propagation _propagation = Propagation::Free;
    mutable EventDispatcher* _target = nullptr;
    mutable EventDispatcher* _currentTarget = nullptr;
};

} // namespace platform
