/*
 * Builds a card from top to bottom and reports which of its two buttons was pressed. Each method
 * that adds a part takes the height at which it begins and returns the height at which the next
 * one begins, so their order is the order on the card. The background is made last, when the full
 * height is known. A triggered button leads to choose(), which removes the sheet and then calls
 * back.
 */
#include "host/sandbox/Sheet.h"

#include "platform/display/BitmapFont.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"

namespace host {

using namespace platform;

namespace {

constexpr Color PAPER = 0xfafafa;
constexpr Color INK = 0x202630;
constexpr Color PALE_INK = 0x555e6b;
constexpr Color GREY = 0xe2e5ea;
constexpr Color BLUE = 0x1f6fd6;
constexpr Color AMBER = 0xffc845;
constexpr double DIMMING = 0.45;

constexpr double CARD_WIDTH = 620;
constexpr double MARGIN = 36;
constexpr double INNER_WIDTH = CARD_WIDTH - 2 * MARGIN;
constexpr double GAP = 20;
constexpr double CORNER_RADIUS = 16;
constexpr double TEXT_SIZE = 26;
constexpr double ROW_HEIGHT = 48;
/// A longer table is set in smaller type.
constexpr double TALLEST_TABLE = 600;
constexpr double BUTTON_HEIGHT = 76;

std::shared_ptr<Shape> plate(const Rect& box, Color color) {
    auto shape = create<Shape>();
    shape->setPaint(color);
    shape->fillRoundRect(box, CORNER_RADIUS);
    return shape;
}

// Text is scaled to fit its box, so a long title, label or value stays inside the card. The
// message is the exception and turns this off again.
TextFieldPtr addText(Sprite& parent, std::string_view text, const Rect& box, double size, Color color, HAlign align) {
    auto field = parent.add<TextField>(box.width, box.height, text, BitmapFont::FALLBACK, size, color);
    field->setPosition(box.x, box.y);
    field->setHAlign(align);
    field->setAutoScale(true);
    return field;
}

} // namespace

Sheet::Sheet(SheetContent content, Choice onChoice) : _content(std::move(content)), _onChoice(std::move(onChoice)) {}

void Sheet::onCreated() {
    const Stage& stage = Stage::instance();
    setName("sandboxSheet");
    add<Quad>(stage.stageWidth(), stage.stageHeight(), BLACK)->setAlpha(DIMMING);

    _card = add<Sprite>();
    // The innermost call runs first: heading, message, rows, buttons. With neither message nor
    // rows, the heading ends at 36 + 44 + 20 = 100, the buttons at 100 + 10 + 76 = 186, and the
    // card is 222 high.
    const double height = addButtons(addRows(addMessage(addHeading(MARGIN)))) + MARGIN;
    // Index 0 puts the background behind the parts that were added before it.
    _card->addChildAt(plate({0, 0, CARD_WIDTH, height}, PAPER), 0);
    // A window that is wider than high has a stage lower than the tallest card.
    const double scale = std::min(1.0, stage.stageHeight() / (height + 2 * GAP));
    _card->setScale(scale);
    // At the bottom, a short card leaves the game's own message readable.
    _card->setPivot(CARD_WIDTH / 2, height);
    // The pivot is the middle of the card's bottom edge, so scaling moves only the other edges. A
    // card 900 high on a stage 700 high is scaled by 700 / 940, about 0.74, and reaches from about
    // 10 to 680.
    _card->setPosition(stage.stageWidth() / 2.0, stage.stageHeight() - GAP);
}

void Sheet::choose(bool confirmed) {
    // The callback is moved into a local before the sheet is removed, because the removal may
    // release the sheet and its members with it. The exchange also leaves null behind, so a second
    // choice finds nothing to call.
    const auto onChoice = std::exchange(_onChoice, nullptr);
    removeFromParent(/*dispose=*/true);
    if (onChoice)
        onChoice(confirmed);
}

double Sheet::addHeading(double top) {
    constexpr double HEIGHT = 44;
    constexpr double BADGE_WIDTH = 124;
    // The badge begins at 620 - 36 - 124 = 460. The title is 548 - 124 - 20 = 404 wide and ends at
    // 440, one gap before it.
    const Rect badge{CARD_WIDTH - MARGIN - BADGE_WIDTH, top + 4, BADGE_WIDTH, HEIGHT - 8};
    _card->addChild(plate(badge, AMBER));
    addText(*_card, "Sandbox", badge, 22, INK, HAlign::Center);
    addText(*_card, _content.title, {MARGIN, top, INNER_WIDTH - BADGE_WIDTH - GAP, HEIGHT}, 32, INK, HAlign::Left)
        ->setName("title");
    return top + HEIGHT + GAP;
}

double Sheet::addMessage(double top) {
    if (_content.message.empty())
        return top;
    const auto field =
        addText(*_card, _content.message, {MARGIN, top, INNER_WIDTH, TALLEST_TABLE}, TEXT_SIZE, PALE_INK, HAlign::Left);
    field->setName("message");
    // Alignment comes before measuring. With the text at the top, the bottom of its bounds is the
    // height it needs; further down, the blank space above it would count as well.
    field->setVAlign(VAlign::Top);
    field->setAutoScale(false);
    // The field began with the height of the tallest table, as room for the text to wrap in. Now
    // it is cut to the text, so that the next part follows closely.
    field->setHeight(field->textBounds().bottom());
    return top + field->height() + GAP;
}

double Sheet::addRows(double top) {
    if (_content.rows.empty())
        return top;
    // Up to 12 rows keep the full height of 48, since 600 / 12 is 50. With 20 rows each gets 30,
    // and the text shrinks with its box.
    const double height = std::min(ROW_HEIGHT, TALLEST_TABLE / static_cast<double>(_content.rows.size()));
    for (const auto& [label, value] : _content.rows) {
        // A label without a value may use the whole line. Otherwise it gets about 373 of the 548
        // units, and the value the rest.
        const double labelWidth = value.empty() ? INNER_WIDTH : 0.68 * INNER_WIDTH;
        _card->add<Quad>(INNER_WIDTH, 2, GREY)->setPosition(MARGIN, top);
        addText(*_card, label, {MARGIN, top, labelWidth, height}, TEXT_SIZE, INK, HAlign::Left);
        if (!value.empty())
            addText(*_card, value, {MARGIN + labelWidth, top, INNER_WIDTH - labelWidth, height}, TEXT_SIZE, INK,
                    HAlign::Right);
        top += height;
    }
    return top + GAP / 2;
}

double Sheet::addButtons(double top) {
    constexpr double WIDTH = (INNER_WIDTH - GAP) / 2;
    // Half a gap is added here, and addRows() leaves just the other half, so the buttons stand one
    // gap below a table. Below a heading or a message they stand one and a half gaps away.
    top += GAP / 2;
    addButton(false, {MARGIN, top, WIDTH, BUTTON_HEIGHT});
    addButton(true, {MARGIN + WIDTH + GAP, top, WIDTH, BUTTON_HEIGHT});
    return top + BUTTON_HEIGHT;
}

void Sheet::addButton(bool confirms, const Rect& box) {
    // The face starts at its own origin, because the button that carries it is what gets moved to
    // the box. With the box's position in both, it would be shifted twice.
    const Rect area{0, 0, box.width, box.height};
    const auto face = create<Sprite>();
    face->addChild(plate(area, confirms ? BLUE : GREY));
    addText(*face, confirms ? _content.confirmLabel : _content.cancelLabel, area, TEXT_SIZE, confirms ? WHITE : INK,
            HAlign::Center);

    const auto button = _card->add<Button>();
    button->setName(confirms ? "confirm" : "cancel");
    button->setSkin(face);
    button->setClickSound(nullptr);
    button->setPosition(box.x, box.y);
    button->setSize(box.width, box.height);
    button->addListener(Button::TRIGGERED, this, [this, confirms] { choose(confirms); });
}

} // namespace host
