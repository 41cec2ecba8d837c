/*
 * Builds the tutorial's speech panel and turns a tap on it into an event. showText() sets the
 * words and the visibility together, while showContinueButton() also notes the time that the tap
 * handler measures from. The listener sits on the whole box, so the button needs no handler of its
 * own. The children are made in onCreated(), which must run before the show methods.
 */
#include "minigames/tutorial/TutorialTextBox.h"

#include "minigames/tutorial/CustomTextField.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Number.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scale9Image.h"
#include "platform/ui/Theme.h"
#include "zun/config/FontNames.h"
#include "zun/manager/GlobalAssetManager.h"

namespace minigames {

using namespace platform;

namespace {

// The pivot is the middle of the frame, so the box covers x from 144 to 624 and y from 70 to 230.
constexpr Point CENTRE{384, 150};
constexpr Point FRAME_SIZE{480, 160};
constexpr Rect FRAME_GRID{40, 40, 40, 40};
constexpr Rect TEXT_AREA{40, 20, 420, 90};
constexpr double FONT_SIZE = 24;
constexpr Rect BUTTON_AREA{190.5, 110, 170, 60};
constexpr double BUTTON_SCALE = 0.7;
constexpr double READING_MILLISECONDS = 1200;

constexpr std::string_view OPENING_TAG = "<font";
constexpr std::string_view CLOSING_TAG = "</font>";
constexpr std::string_view COLOR_ATTRIBUTE = "color='";
constexpr std::size_t COLOR_LENGTH = 8;

// Reads eight characters after the attribute, as in 0xff0000, which leaves the closing quote out
// of the number. A tag without the attribute gives black.
Color colorOf(std::string_view tag) {
    const std::size_t attribute = tag.find(COLOR_ATTRIBUTE);
    if (attribute == std::string_view::npos)
        return BLACK;
    return static_cast<Color>(toInt(parseLeadingInt(tag.substr(attribute + COLOR_ATTRIBUTE.size(), COLOR_LENGTH))));
}

} // namespace

void TutorialTextBox::onCreated() {
    setName("tutorialTextBox");
    setVisible(false);
    setPivot(FRAME_SIZE.x / 2, FRAME_SIZE.y / 2);
    setPosition(CENTRE);

    const auto frame =
        add<Scale9Image>(zun::GlobalAssetManager::instance().getTexture("pop-up_inner_base"), FRAME_GRID);
    frame->setTiled(true);
    frame->setSize(FRAME_SIZE.x, FRAME_SIZE.y);

    _field = add<CustomTextField>(TEXT_AREA.width, TEXT_AREA.height, "", zun::FontNames::GAMEPLAY_FONT, FONT_SIZE);
    _field->setName("tutorialText");
    _field->setPosition(TEXT_AREA.x, TEXT_AREA.y);
    _field->setAutoScale(true);
    _field->setTouchable(false);

    const auto button = add<Button>(Theme::TEXT_BUTTON);
    button->setName("tutorialContinue");
    button->setLabel("CONTINUE");
    button->setSize(BUTTON_AREA.width, BUTTON_AREA.height);
    button->setScale(BUTTON_SCALE);
    button->setPosition(BUTTON_AREA.x, BUTTON_AREA.y);
    _continueButton = button;
    hideContinueButton();

    addListener(TouchEvent::TOUCH, this, &TutorialTextBox::continueButtonClickHandler);
}

void TutorialTextBox::showText(std::string text) {
    // The test for emptiness must come before the text is moved away.
    setVisible(!text.empty());
    setTextWithFormat(std::move(text));
}

void TutorialTextBox::showContinueButton() {
    _continueButton->setVisible(true);
    _continueTime = FrameLoop::instance().elapsedMilliseconds();
}

// Each search starts where the one before it ended, and a failed one makes the next fail too, so a
// text without a complete tag pair is shown unchanged in white. "Tap <font
// color='0xff0000'>red</font> now" has start 4, a tag of 23 characters and closing 30; it becomes
// "Tap red now", coloured from 4 up to but not including 7.
void TutorialTextBox::setTextWithFormat(std::string text) {
    const std::size_t start = text.find(OPENING_TAG);
    const std::size_t tagEnd = text.find('>', start);
    const std::size_t closing = text.find(CLOSING_TAG, tagEnd);
    if (closing == std::string::npos) {
        _field->setTextColor(WHITE);
    } else {
        const std::string tag = text.substr(start, tagEnd + 1 - start);
        // The closing tag is erased first, because erasing the opening one would shift its
        // position.
        text.erase(closing, CLOSING_TAG.size()).erase(start, tag.size());
        _field->setTextColor(colorOf(tag), static_cast<int>(start), static_cast<int>(closing - tag.size()));
    }
    _field->setText(text);
}

void TutorialTextBox::continueButtonClickHandler(const TouchEvent& touch) {
    const double shownFor = FrameLoop::instance().elapsedMilliseconds() - _continueTime;
    // Only the end of a touch counts, and a tap at exactly 1200 milliseconds is still too early.
    // An ignored tap goes on to the parents.
    if (touch.phase() != TouchPhase::Ended || shownFor <= READING_MILLISECONDS)
        return;
    touch.stopPropagation();
    dispatch(CONTINUED);
}

} // namespace minigames
