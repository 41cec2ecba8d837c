#include "platform/core/Value.h"

#include "platform/core/Json.h"
#include "platform/core/Number.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace platform {

Value::Value() = default;
Value::Value(std::nullptr_t) : _kind(Kind::Null) {}
Value::Value(std::string text) : Value(Kind::Text, std::make_shared<std::string>(std::move(text))) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(Kind kind, double number) : _kind(kind), _number(number) {}
Value::Value(Kind kind, std::shared_ptr<void> reference)
    : _kind(reference ? kind : Kind::Null), _reference(std::move(reference)) {}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept
    : _kind(std::exchange(other._kind, Kind::Absent)),
      _number(other._number),
      _reference(std::move(other._reference)) {}
Value::~Value() = default;

Value& Value::operator=(Value other) noexcept {
    _kind = other._kind;
    _number = other._number;
    _reference.swap(other._reference);
    return *this;
}

Value Value::list(List items) {
    return {Kind::List, std::make_shared<List>(std::move(items))};
}

Value Value::map(std::initializer_list<Entry> entries) {
    Value result(Kind::Map, std::make_shared<Entries>());
    for (const auto& [key, value] : entries)
        result.set(key, value);
    return result;
}

Value Value::callback(Callback function) {
    return {Kind::Callback, function ? std::make_shared<Callback>(std::move(function)) : nullptr};
}

bool Value::toBool() const {
    if (isFlag() || isNumber())
        return _number != 0 && !std::isnan(_number);
    return isText() ? !text().empty() : !isNothing();
}

double Value::toNumber() const {
    if (isFlag() || isNumber())
        return _number;
    if (isText())
        return parseNumber(text());
    return isNull() ? 0 : NOT_A_NUMBER;
}

int Value::toInt() const {
    return platform::toInt(toNumber());
}

std::string Value::toText() const {
    switch (_kind) {
    case Kind::Absent:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Flag:
        return toBool() ? "true" : "false";
    case Kind::Number:
        return numberText(_number);
    case Kind::Text:
        return text();
    case Kind::List: {
        std::string joined;
        for (std::size_t index = 0; index < size(); ++index)
            joined.append(index > 0 ? "," : "").append(at(index).textOr());
        return joined;
    }
    default:
        return "[object]";
    }
}

std::string Value::textOr(std::string_view fallback) const {
    return isNothing() ? std::string(fallback) : toText();
}

void Value::call(const Value& argument) const {
    if (isCallback())
        (*std::static_pointer_cast<Callback>(_reference))(argument);
}

std::size_t Value::size() const {
    if (isList())
        return editItems().size();
    return isMap() ? editEntries().size() : 0;
}

Value::List Value::items() const {
    return isList() ? editItems() : List();
}

Value Value::at(std::size_t index) const {
    return isList() && index < size() ? editItems()[index] : Value();
}

Value::List& Value::editItems() const {
    if (!isList())
        throw std::logic_error("The value is not a list.");
    return *static_cast<List*>(_reference.get());
}

void Value::push(Value item) const {
    editItems().push_back(std::move(item));
}

Value::Entries Value::entries() const {
    return isMap() ? editEntries() : Entries();
}

bool Value::has(std::string_view key) const {
    return findEntry(key) != nullptr;
}

Value Value::get(std::string_view key, Value fallback) const {
    const Value* entry = findEntry(key);
    return entry ? *entry : std::move(fallback);
}

const Value Value::operator[](std::string_view key) const {
    return get(key, {});
}

void Value::set(std::string_view key, Value value) const {
    if (Value* entry = findEntry(key))
        *entry = std::move(value);
    else
        editEntries().emplace_back(key, std::move(value));
}

void Value::erase(std::string_view key) const {
    if (isMap())
        std::erase_if(editEntries(), [key](const Entry& entry) { return entry.first == key; });
}

Value Value::shallowCopy() const {
    if (isMap())
        return {Kind::Map, std::make_shared<Entries>(editEntries())};
    return isList() ? list(editItems()) : *this;
}

Value Value::deepCopy() const {
    Value copy = shallowCopy();
    if (isList())
        for (Value& item : copy.editItems())
            item = item.deepCopy();
    if (isMap())
        for (Entry& entry : copy.editEntries())
            entry.second = entry.second.deepCopy();
    return copy;
}

bool Value::operator==(const Value& other) const {
    if (_kind != other._kind)
        return false;
    if (isFlag() || isNumber())
        return _number == other._number;
    return isText() ? text() == other.text() : _reference == other._reference;
}

std::shared_ptr<Object> Value::anyObject() const {
    return isObject() ? std::static_pointer_cast<Object>(_reference) : nullptr;
}

const std::string& Value::text() const {
    return *static_cast<const std::string*>(_reference.get());
}

Value::Entries& Value::editEntries() const {
    if (!isMap())
        throw std::logic_error("The value is not a map.");
    return *static_cast<Entries*>(_reference.get());
}

Value* Value::findEntry(std::string_view key) const {
    if (isMap())
        for (Entry& entry : editEntries())
            if (entry.first == key)
                return &entry.second;
    return nullptr;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << (value.isList() || value.isMap() || value.isText() ? toJson(value) : value.toText());
}

} // namespace platform
