#pragma once

#include "platform/core/EventDispatcher.h"

namespace test {

/// Records the events of the given types that a dispatcher sends.
class EventLog : public platform::Object {
public:
    EventLog(platform::EventDispatcher& dispatcher, std::initializer_list<std::string_view> types);

    const std::vector<std::string>& types() const { return _types; }
    int count(std::string_view type) const;
    /// The data of the latest event of that type; absent when there was none.
    platform::Value lastData(std::string_view type) const;
    void clear();

private:
    std::vector<std::string> _types;
    std::vector<platform::Value> _data;
};

} // namespace test
