/*
 * Reads a level's objectives from XML, counts them down as the game reports progress, and animates
 * an icon for each tick. The count changes at the moment of the call, while the bus hears of it
 * only after the icon has flown and bounced, so displayed and real values differ for a while. Each
 * step starts the next from its tween's completion: launchIcon, bounceIcon, land. The tweens run
 * on the level's clock and hold their own references to the icon and the objective.
 */
#include "minigames/ObjectiveController.h"

#include "minigames/LevelTools.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/match3/BoardSwitches.h"
#include "minigames/match3/data/BlockDataFactory.h"
#include "platform/core/Number.h"
#include "utils/Debug.h"
#include "utils/ObjectTracer.h"
#include "utils/SmoothCurve.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/GlobalAssetManager.h"

#include <algorithm>

using namespace platform;

namespace minigames {
namespace {

/// An icon first swings this way from its block, before it heads for the HUD.
constexpr Point FLIGHT_SWING{-200, 300};
constexpr double FLIGHT_START_DISTANCE = 2;
constexpr double FLIGHT_UNITS_PER_SECOND = 1000;
constexpr double BOUNCE_SCALE = 1.3;
constexpr double BOUNCE_SECONDS = 0.1;

// Stands in for an objective that has no assetId.
constexpr double BLANK_ICON_SIZE = 64;
constexpr Color BLANK_ICON_COLOR = 0x5FCCCC;

Value recordOf(const Objective& objective) {
    return Value::map({{"objectiveType", objective.objectiveType},
                       {"type", objective.type},
                       {"assetId", objective.assetId},
                       {"value", objective.value}});
}

DisplayObjectPtr createIcon(const Objective& objective) {
    if (!objective.assetId.empty())
        return centredImage(objective.assetId);
    auto blank = create<Quad>(BLANK_ICON_SIZE, BLANK_ICON_SIZE, BLANK_ICON_COLOR);
    blank->centerPivot();
    return blank;
}

// Listeners read the value as it is now, not as it was at launch. If two ticks take 5 down to 3
// before the first icon lands, the first event already shows 3.
void land(DisplayObject& icon, const std::shared_ptr<Objective>& objective) {
    playLevelSound("completeObjective_caption_hit_01");
    icon.removeFromParent(true);
    zun::GameEventDispatcher::instance().dispatch(GameplayEvent::UPDATE_OBJECTIVE, objective);
}

} // namespace

ObjectiveController::ObjectiveController(SpritePtr container, ObjectiveList objectives)
    : _container(std::move(container)), _objectives(std::move(objectives)) {
    Value::List records;
    for (const auto& objective : _objectives) {
        // Objectives are held by shared pointer, so clearing the id here shows to every holder.
        // The log record is taken afterwards and carries the cleared id.
        if (!zun::GlobalAssetManager::instance().getTexture(objective->assetId))
            objective->assetId.clear();
        records.push_back(recordOf(*objective));
    }
    utils::Debug::log("Objectives: " + utils::ObjectTracer::toStringObject(records));
}

ObjectiveList ObjectiveController::buildDataByXML(const XmlElement* objectives) {
    ObjectiveList list;
    if (!objectives)
        return list;
    for (const XmlElement& element : objectives->children) {
        auto& objective = *list.emplace_back(create<Objective>());
        objective.objectiveType = element.attribute("objectiveType");
        objective.type = element.attribute("type");
        objective.assetId = element.attribute("assetId");
        objective.value = toInt(parseLeadingInt(element.attribute("value")));
        // Only block objectives have their type translated; the others keep the XML text, which
        // progress reports must then match exactly.
        if (objective.objectiveType == BLOCK_TYPE)
            objective.type = BlockDataFactory::xmlTypeToTypeId(objective.type);
    }
    return list;
}

bool ObjectiveController::updateObjectiveProgress(std::string_view kind, std::string_view type, Point globalPosition,
                                                  double delay) {
    bool anyTicked = false;
    // One report can tick several objectives, each with its own icon. An objective with an empty
    // type accepts any type of its kind, and one already at zero is skipped.
    for (const auto& objective : _objectives) {
        const bool counts = objective->objectiveType == kind && (objective->type.empty() || objective->type == type);
        if (!counts || objective->value == 0)
            continue;
        --objective->value;
        launchIcon(objective, _container->globalToLocal(globalPosition), delay);
        anyTicked = true;
    }
    return anyTicked;
}

bool ObjectiveController::allComplete() const {
    // An empty list counts as complete, so this also answers true after clean().
    return std::ranges::none_of(_objectives, [](const auto& objective) { return objective->value > 0; });
}

void ObjectiveController::clean() {
    _objectives.clear();
}

void ObjectiveController::launchIcon(const std::shared_ptr<Objective>& objective, Point start, double delay) {
    playLevelSound("completeObjective_caption_entry_01");

    // The end point is read once, in the container's space; moving the objective later does not
    // bend a flight under way.
    utils::SmoothCurve path(start, objective->position);
    path.pushControl(start + FLIGHT_SWING);
    path.preCalculate();

    const DisplayObjectPtr icon = createIcon(*objective);
    icon->setName("objectiveFlight");
    icon->setTouchable(false);
    icon->setPosition(start);
    _container->addChild(icon);

    const BoardSwitches& switches = BoardSwitches::instance();
    // A path of 500 units takes half a second before slowed() is applied. The icon is already on
    // the container, so it waits at its start through the delay.
    levelClock()
        .tween(icon, switches.slowed(path.length() / FLIGHT_UNITS_PER_SECOND))
        .delay(switches.slowed(delay))
        .animate(FLIGHT_START_DISTANCE, path.length(),
                 [icon, path](double distance) { icon->setPosition(path.getPointByDistance(distance)); })
        .onComplete(this, [this, icon, objective] { bounceIcon(icon, objective); });
}

void ObjectiveController::bounceIcon(const DisplayObjectPtr& icon, const std::shared_ptr<Objective>& objective) {
    playLevelSound("completeObjective_caption_exit_01");
    levelClock().tween(icon, BOUNCE_SECONDS).scaleTo(BOUNCE_SCALE).ease(Easing::In);
    // The second tween waits out the first, so growing and shrinking take 0.2 seconds together
    // before the icon lands.
    levelClock()
        .tween(icon, BOUNCE_SECONDS)
        .delay(BOUNCE_SECONDS)
        .scaleTo(1)
        .ease(Easing::Out)
        .onComplete(this, [icon, objective] { land(*icon, objective); });
}

} // namespace minigames
