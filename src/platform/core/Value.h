#pragma once

#include "platform/core/Object.h"

#include <concepts>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A loose value for data files, the bus and the stores. Absent (the default) is not null.
/// Lists and maps are shared by reference: a copy of the Value sees, and makes, every change.
/// Reads never fail: a value of another kind acts as an empty list or map.
class Value {
public:
    enum class Kind { Absent, Null, Flag, Number, Text, List, Map, Object, Callback };
    using List = std::vector<Value>;
    using Entry = std::pair<std::string, Value>;
    using Entries = std::vector<Entry>;
    using Callback = std::function<void(const Value&)>;

    Value();
    Value(std::nullptr_t);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    template <class T>
    requires std::is_arithmetic_v<T> Value(T number)
        : Value(std::same_as<T, bool> ? Kind::Flag : Kind::Number, static_cast<double>(number)) {}
    /// A strong reference; a null pointer gives null.
    template <std::derived_from<Object> T>
    Value(const std::shared_ptr<T>& object) : Value(Kind::Object, std::shared_ptr<Object>(object)) {}

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value list(List items = {});
    static Value map(std::initializer_list<Entry> entries = {});
    static Value callback(Callback function);

    Kind kind() const { return _kind; }
    bool isAbsent() const { return _kind == Kind::Absent; }
    bool isNull() const { return _kind == Kind::Null; }
    /// Absent or null.
    bool isNothing() const { return isAbsent() || isNull(); }
    bool isFlag() const { return _kind == Kind::Flag; }
    bool isNumber() const { return _kind == Kind::Number; }
    bool isText() const { return _kind == Kind::Text; }
    bool isList() const { return _kind == Kind::List; }
    bool isMap() const { return _kind == Kind::Map; }
    bool isObject() const { return _kind == Kind::Object; }
    bool isCallback() const { return _kind == Kind::Callback; }

    /// False for absent, null, false, 0, NaN and the empty text.
    bool toBool() const;
    /// Null gives 0, a flag 0 or 1, a text the number that it spells; everything else NaN.
    double toNumber() const;
    int toInt() const;
    /// The text form: absent is "undefined", null "null", a list its items joined by commas.
    std::string toText() const;
    /// The text form, or the fallback for absent and null.
    std::string textOr(std::string_view fallback = {}) const;

    /// The referenced object, or null when there is none of that class.
    template <class T>
    std::shared_ptr<T> object() const {
        return std::dynamic_pointer_cast<T>(anyObject());
    }

    /// Runs a callback; any other kind does nothing.
    void call(const Value& argument = {}) const;

    /// The number of items of a list or entries of a map.
    std::size_t size() const;

    /// A copy of a list's items, safe to walk while the list changes.
    List items() const;
    /// Absent outside the list.
    Value at(std::size_t index) const;
    /// The list's own storage, for changes in place. Throws on any other kind, as push() does.
    List& editItems() const;
    void push(Value item) const;

    /// A copy of a map's entries in insertion order, safe to walk while the map changes.
    Entries entries() const;
    bool has(std::string_view key) const;
    /// The entry, even if it holds null; the fallback only when the key is missing.
    Value get(std::string_view key, Value fallback) const;
    /// Absent when the key is missing. The result is const so that assigning to it does not compile: use set().
    const Value operator[](std::string_view key) const;
    /// Throws unless this is a map. A key that exists keeps its place.
    void set(std::string_view key, Value value) const;
    void erase(std::string_view key) const;

    /// A new list or map with the same members.
    Value shallowCopy() const;
    /// A copy that shares no list or map with this one.
    Value deepCopy() const;

    /// Strict equality: the same kind and the same flag, number or text, or the very same list, map or object.
    bool operator==(const Value& other) const;

private:
    Value(Kind kind, double number);
    Value(Kind kind, std::shared_ptr<void> reference);

    std::shared_ptr<Object> anyObject() const;
    const std::string& text() const;
    Entries& editEntries() const;
    Value* findEntry(std::string_view key) const;

    Kind _kind = Kind::Absent;
    double _number = 0;
    std::shared_ptr<void> _reference;
};

std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace platform
