#pragma once

#include "platform/display/TextField.h"

namespace minigames {

/// A number on a row of scoreboard cards, one digit each. What does not fit shows as all nines.
class DigitDisplay {
public:
    /// Takes the cards from the units upwards, and shows 0.
    void init(std::vector<platform::TextFieldPtr> cards);
    void show(int number);

private:
    std::vector<platform::TextFieldPtr> _cards;
};

} // namespace minigames
