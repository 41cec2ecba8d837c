/*
 * Turns a ready-made group of pictures into one plate of the map. The record picks one of three
 * state groups at construction, and a toggle button is set up there with that group's picture as
 * its selected icon. Later calls switch the button and the stars on or off, but leave the choice
 * of state group alone. A tap goes out as ENTER_LEVEL with the level's number.
 */
#include "zun/view/map/MapLevel.h"

#include "platform/core/Number.h"
#include "platform/display/ColorMatrixFilter.h"
#include "zun/config/FontNames.h"
#include "zun/data/MapData.h"
#include "zun/view/base/Controls.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

namespace {

constexpr std::string_view DONE = "done";
constexpr std::string_view ACTIVE = "active";
constexpr std::string_view DISABLE = "disable";

constexpr double HOVER_GLOW = 0.05;

std::string_view stateOf(const LevelRecord& record) {
    // The lock outweighs the score: a locked level with 500 points is still disabled. An unlocked
    // one is active at 0 and done from 1 up.
    if (!record.unlocked || record.score < 0)
        return DISABLE;
    return record.score > 0 ? DONE : ACTIVE;
}

} // namespace

MapLevel::MapLevel(SpritePtr graphicsContainer, const LevelRecord& record)
    : _graphicsContainer(std::move(graphicsContainer)),
      _starsContainer(_graphicsContainer->child<Sprite>("starsContainer")),
      _levelNum(record.levelNum) {
    // The stars hang over the button's lower edge.
    _starsContainer->setTouchable(false);
    drawLevelNumber();
    addButton(stateOf(record));
}

void MapLevel::fillStars(std::span<const bool> stars) {
    // The layout needs a star for each entry: three entries set star_0 to star_2, and any further
    // star stays as it was.
    for (std::size_t index = 0; index < stars.size(); ++index)
        _starsContainer->child<Sprite>(fmt::format("star_{}", index))->child("active")->setVisible(stars[index]);
}

void MapLevel::setButtonEnabled(bool enabled) {
    // Selection is what brings the picture into the button, so it has to change together with the
    // enabled state.
    _levelButton->setSelected(enabled);
    _levelButton->setEnabled(enabled);
    _starsContainer->setVisible(enabled);
}

void MapLevel::clean() {
    _graphicsContainer->removeFromParent(true);
}

void MapLevel::drawLevelNumber() {
    const auto number =
        Controls::replaceText(*_graphicsContainer->child<TextField>("levelNumber"), FontNames::MAP_LEVEL_FONT,
                              std::to_string(_levelNum), *_graphicsContainer);
    number->setColor(WHITE);
    // Whole coordinates keep the digits on the pixel grid.
    number->setPosition(toInt(number->x()), toInt(number->y()));
}

void MapLevel::addButton(std::string_view stateName) {
    const auto plateButton = _graphicsContainer->child<Sprite>("plateButton");
    for (const auto name : {DONE, ACTIVE, DISABLE})
        plateButton->child(name)->setVisible(name == stateName);
    const auto state = plateButton->child<Sprite>(stateName);

    _levelButton = plateButton->add<ToggleButton>();
    _levelButton->setName("button");
    _levelButton->setPosition(state->position());
    // Selection mirrors whether the plate is enabled, so a tap must not flip it.
    _levelButton->setTogglesItself(false);
    _levelButton->setClickSound(nullptr);
    _levelButton->setFace(*_graphicsContainer);
    // The picture stays in its state group until the button is selected, so a locked plate keeps it.
    _levelButton->setSelectedIcon(state->childAt(0));

    _levelButton->addListener(Button::TRIGGERED, this, &MapLevel::onEnterLevelHandler);
    _levelButton->addListener(Button::HOVER_STATE, this, &MapLevel::onHover);
    _levelButton->addListener(Button::UP_STATE, this, [this] { _levelButton->setFilter(nullptr); });
}

void MapLevel::onHover() {
    // A new filter for each hover keeps the brightening from adding up.
    const auto glow = create<ColorMatrixFilter>();
    glow->adjustBrightness(HOVER_GLOW);
    glow->adjustContrast(HOVER_GLOW);
    _levelButton->setFilter(glow);
}

void MapLevel::onEnterLevelHandler() {
    dispatch(ENTER_LEVEL, Value::map({{"levelNum", _levelNum}}));
}

} // namespace zun
