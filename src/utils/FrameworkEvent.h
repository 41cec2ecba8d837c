#pragma once

#include "platform/core/Event.h"

namespace utils {

/// An event with a table of parameters. A table that is handed in is used itself, not copied.
class FrameworkEvent : public platform::Event {
public:
    explicit FrameworkEvent(std::string_view type, bool bubbles = false, bool cancelable = false,
                            const platform::Value& parameters = {})
        : Event(type, {}, bubbles),
          _cancelable(cancelable),
          _parameters(parameters.isMap() ? parameters : platform::Value::map()) {}

    bool cancelable() const { return _cancelable; }

    void addParameter(std::string_view key, platform::Value value) { _parameters.set(key, std::move(value)); }
    platform::Value getParameter(std::string_view key) const { return _parameters[key]; }
    bool hasParameter(std::string_view key) const { return _parameters.has(key); }

    /// Lets go of the table; clones keep it.
    void dispose() { _parameters = platform::Value::map(); }
    /// The clone shares this event's table.
    FrameworkEvent cloneEvent() const { return FrameworkEvent(type(), bubbles(), _cancelable, _parameters); }

private:
    bool _cancelable;
    platform::Value _parameters;
};

} // namespace utils
