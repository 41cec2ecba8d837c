#pragma once

#include "platform/core/Value.h"

namespace platform {

/// A named key-value store that outlasts the process. Values are copied on their way in and out.
/// Changes are seen at once and reach the device with flush().
class Store {
public:
    /// The one store of that name. A store that cannot be read is set aside, logged and opened empty.
    static Store& open(std::string_view name);

    explicit Store(std::string_view name);

    bool has(std::string_view key) const { return _data.has(key); }
    /// Absent for a missing key.
    Value get(std::string_view key) const { return _data[key].deepCopy(); }
    void set(std::string_view key, const Value& value) { _data.set(key, value.deepCopy()); }
    void erase(std::string_view key) { _data.erase(key); }

    /// All keys and values, as a map.
    Value contents() const { return _data.deepCopy(); }
    /// Anything but a map empties the store.
    void setContents(const Value& contents);
    void clear() { setContents({}); }
    std::size_t sizeInBytes() const;

    /// A failure is logged, gives false and leaves the stored copy as it was.
    bool flush();

private:
    void load();

    std::string _name;
    Value _data = Value::map();
    bool _damagedCopyInPlace = false;
};

} // namespace platform
