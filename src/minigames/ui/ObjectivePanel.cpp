/*
 * Lays out a level's objectives in a grid and keeps a running count beside each icon. init() gives
 * every objective its position first, because the icon and the count both read it, then stores
 * each count in a map keyed by the objective and starts to listen for UPDATE_OBJECTIVE. From then
 * on each event looks up its objective in that map and lowers the count by one, until clean() ends
 * the listening and removes the count fields.
 */
#include "minigames/ui/ObjectivePanel.h"

#include "minigames/LevelTools.h"
#include "minigames/events/GameplayEvent.h"
#include "zun/config/FontNames.h"
#include "zun/event/GameEventDispatcher.h"

#include <fmt/format.h>

using namespace platform;

namespace minigames {
namespace {

constexpr Point FIRST_ICON{130, 140};
constexpr Point ICON_SPACING{80, 70};
constexpr int ICONS_PER_ROW = 2;
constexpr double TEXT_ICON_SIZE = 64;

/// From the middle of its icon.
constexpr Rect COUNT_BOX{-60, -50, 60, 40};
constexpr double COUNT_FONT_SIZE = 26;

// Fills rows from the left. Index 3 is row 1, column 1, so it stands at 130 + 80, 140 + 70, which
// is 210, 210.
Point placeOf(int index) {
    const int row = index / ICONS_PER_ROW;
    return FIRST_ICON + Point{ICON_SPACING.x * (index % ICONS_PER_ROW), ICON_SPACING.y * row};
}

DisplayObjectPtr createIcon(const Objective& objective) {
    if (!objective.assetId.empty())
        return centredImage(objective.assetId, objective.position);
    const std::string name =
        fmt::format("{}|{}", objective.objectiveType, objective.type.empty() ? "null" : objective.type);
    auto text = create<TextField>(TEXT_ICON_SIZE, TEXT_ICON_SIZE, name);
    text->centerPivot();
    text->setPosition(objective.position);
    return text;
}

// The box offset is added to the objective's position, so an icon at 130, 140 has its count field
// placed at 70, 90.
TextFieldPtr createCount(const Objective& objective) {
    auto count = create<TextField>(COUNT_BOX.width, COUNT_BOX.height, std::to_string(objective.value),
                                   zun::FontNames::GAMEPLAY_FONT, COUNT_FONT_SIZE);
    count->setPosition(objective.position + Point{COUNT_BOX.x, COUNT_BOX.y});
    return count;
}

} // namespace

void ObjectivePanel::init(Sprite& container, const ObjectiveList& objectives) {
    int index = 0;
    for (const auto& objective : objectives) {
        objective->position = placeOf(index);
        const TextFieldPtr count = createCount(*objective);
        count->setName(fmt::format("objectiveCount_{}", index++));
        container.addChild(createIcon(*objective));
        container.addChild(count);
        _counters[objective] = {count, objective->value};
    }
    zun::GameEventDispatcher::instance().addListener(GameplayEvent::UPDATE_OBJECTIVE, this,
                                                     &ObjectivePanel::onIconLanded);
}

void ObjectivePanel::clean() {
    zun::GameEventDispatcher::instance().removeListeners(this);
    for (const auto& [objective, counter] : std::exchange(_counters, {}))
        counter.field->removeFromParent(true);
}

void ObjectivePanel::onIconLanded(const Value& objective) {
    // Objectives match by pointer, not by content, and one that has no counter here is ignored.
    if (const auto found = _counters.find(objective.object<Objective>()); found != _counters.end())
        found->second.field->setText(std::to_string(--found->second.shown));
}

} // namespace minigames
