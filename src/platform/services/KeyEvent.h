#pragma once

#include "platform/core/Event.h"

namespace platform {

enum class Key { Back, Escape, Enter, Backspace, Up, Down, Keypad0, Character, Other };

/// A key went down. Typing comes as one Key::Character event for each character.
class KeyEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";

    explicit KeyEvent(Key key, std::string_view character = {}) : Event(KEY_DOWN), _key(key), _character(character) {}

    Key key() const { return _key; }
    /// In UTF-8; empty for other keys.
    const std::string& character() const { return _character; }

private:
    Key _key;
    std::string _character;
};

} // namespace platform
