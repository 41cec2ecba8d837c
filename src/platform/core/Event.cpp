/*
 * Builds an event with its own copy of the type name.
 */
#include "platform/core/Event.h"

namespace platform {

Event::Event(std::string_view type, Value data, bool bubbles)
    : _type(type), _data(std::move(data)), _bubbles(bubbles) {}

Event::~Event() = default;

} // namespace platform
