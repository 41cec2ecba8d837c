/*
 * Spreads a number over text fields, one digit each, padded with zeros on the left.
 */
#include "minigames/ui/DigitDisplay.h"

#include "utils/StringUtil.h"
#include "zun/config/FontNames.h"

using namespace platform;

namespace minigames {

void DigitDisplay::init(std::vector<TextFieldPtr> cards) {
    // The cards arrive units first; reversed, they match the reading order of the digit string.
    _cards.assign(cards.rbegin(), cards.rend());
    for (const TextFieldPtr& card : _cards) {
        card->setHAlign(HAlign::Center);
        card->setVAlign(VAlign::Center);
        card->setFontName(zun::FontNames::GAMEPLAY_FONT);
    }
    show(0);
}

void DigitDisplay::show(int number) {
    std::string digits = utils::StringUtil::constSizeStringFromNumber(number, static_cast<int>(_cards.size()), "0");
    // With three cards, 42 shows as 042, and 1234 as 999.
    if (digits.size() > _cards.size())
        digits.assign(_cards.size(), '9');
    for (std::size_t place = 0; place < _cards.size(); ++place)
        _cards[place]->setText(digits.substr(place, 1));
}

} // namespace minigames
