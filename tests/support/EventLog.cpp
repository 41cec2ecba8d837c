/*
 * Keeps the type and data of heard events in two lists that grow and are cleared together, so one
 * index serves both.
 */
#include "support/EventLog.h"

#include <algorithm>

namespace test {

EventLog::EventLog(platform::EventDispatcher& dispatcher, std::initializer_list<std::string_view> types) {
    for (const std::string_view type : types)
        dispatcher.addListener(type, this, [this](const platform::Event& event) {
            _types.push_back(event.type());
            _data.push_back(event.data());
        });
}

int EventLog::count(std::string_view type) const {
    return static_cast<int>(std::ranges::count(_types, type));
}

platform::Value EventLog::lastData(std::string_view type) const {
    // Walks back from the newest; testing before the decrement keeps the unsigned index from
    // wrapping, even for an empty log.
    for (std::size_t index = _types.size(); index-- > 0;)
        if (_types[index] == type)
            return _data[index];
    return {};
}

void EventLog::clear() {
    _types.clear();
    _data.clear();
}

} // namespace test
