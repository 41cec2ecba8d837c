/*
 * Builds dumps by recursion: structure() returns the finished text of a value, line break
 * included, and a list or map joins the texts of its members. Each level indents by four more
 * spaces.
 */
#include "utils/ObjectTracer.h"

#include "platform/core/System.h"

#include <fmt/format.h>

using namespace platform;

namespace utils::ObjectTracer {
namespace {

std::string_view typeName(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Absent:
        return "void";
    case Value::Kind::Null:
        return "null";
    case Value::Kind::Flag:
        return "Boolean";
    case Value::Kind::Number:
        // A whole number counts as "int" however it was stored: 3.0 is "int", 3.5 is "Number".
        return value.toInt() == value.toNumber() ? "int" : "Number";
    case Value::Kind::Text:
        return "String";
    case Value::Kind::Callback:
        return "Function";
    default:
        return "Object";
    }
}

std::string structure(const Value& value, const std::string& indent) {
    // Members use the deeper indent, while the closing bracket goes back to the value's own.
    const std::string inner = indent + "    ";
    std::string members;
    if (value.isList()) {
        for (std::size_t index = 0; index < value.size(); ++index)
            members += fmt::format("{}{}: {}", inner, index, structure(value.at(index), inner));
        return fmt::format(" (Array) [ \n{}{}]\n", members, indent);
    }
    if (value.isMap()) {
        for (const auto& [key, entry] : value.entries())
            members += fmt::format("{}{} => {}", inner, key, structure(entry, inner));
        // The doubled braces are how fmt writes a single literal one.
        return fmt::format(" (Object) {{ \n{}{}}}\n", members, indent);
    }
    // The number 5 ends up as "5 (int)".
    return fmt::format("{} ({})\n", value.toText(), typeName(value));
}

} // namespace

std::string toStringObject(const Value::List& values) {
    std::string text;
    for (std::size_t index = 0; index < values.size(); ++index)
        text += fmt::format("{}: {}", index, structure(values[index], ""));
    return text;
}

void traceObject(const Value::List& values) {
    // Wrapping the values in one list makes the dump start with position 0 and an array, whose
    // members are the values.
    System::instance().trace(toStringObject({Value::list(values)}));
}

} // namespace utils::ObjectTracer
