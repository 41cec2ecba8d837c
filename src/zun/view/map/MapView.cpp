#include "zun/view/map/MapView.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Number.h"
#include "platform/display/TouchEvent.h"
#include "sdkController/ChartBoostManager.h"
#include "zun/config/SceneNames.h"
#include "zun/data/MapData.h"
#include "zun/utils/LayoutTool.h"
#include "zun/view/base/ViewportContainer.h"
#include "zun/view/map/LevelPointer.h"
#include "zun/view/map/MapLevel.h"

#include <fmt/format.h>

using namespace platform;
using namespace sdkController;

namespace zun {

namespace {

constexpr double STAGE_WIDTH = 768;
constexpr double MAP_HEIGHT = 10240;
/// How far below the top of the screen the furthest open plate comes to rest.
constexpr double OPEN_LEVEL_MARGIN = 300;

/// Each frame covers one part in so many of the way that is left.
constexpr double EASING_PARTS = 12;
/// A finger that strays further than this is scrolling, not tapping.
constexpr double TAP_RADIUS = 20;

} // namespace

void MapView::createView() {
    setName(SceneNames::MAP_SCENE);
    _viewContainer = LayoutTool::build(SceneNames::MAP_SCENE, SceneNames::MAP_SCENE);
    _viewContainer->setSize(STAGE_WIDTH, MAP_HEIGHT);
    const auto content = create<Sprite>();
    content->addChild(_viewContainer);

    _mapLayer = add<ViewportContainer>();
    _mapLayer->init(content, {0, 0, STAGE_WIDTH, static_cast<double>(_stageHeight)}, {.maxScale = 1, .minScale = 1});
    _mapLayer->addListener(TouchEvent::TOUCH, this, &MapView::onTouch);

    _levelPointer = create<LevelPointer>(_viewContainer->child<Sprite>("pointer"));
    ChartBoostManager::instance().showInterstitial(ChartBoostManager::PLACEMENT_MAP);
}

void MapView::prepareMap(const MapData& mapData) {
    int furthestOpen = 1;
    for (const LevelRecord& record : mapData.levels) {
        addLevel(record);
        if (record.unlocked)
            furthestOpen = record.levelNum;
    }
    pointAt(furthestOpen);

    _mapLayer->center();
    _targetPan = Point{0, OPEN_LEVEL_MARGIN} - plateOf(furthestOpen)->position();
    FrameLoop::instance().addListener(FrameLoop::ENTER_FRAME, this, &MapView::onEnterFrame);
}

void MapView::updatePosition(Point movement) {
    _targetPan = _mapLayer->withinBounds(_targetPan + movement * DRAG_GAIN);
}

void MapView::clean() {
    FrameLoop::instance().removeListeners(this);
    for (const auto& level : std::exchange(_levels, {}))
        level->clean();
    if (_levelPointer)
        _levelPointer->clean();
    if (_mapLayer)
        _mapLayer->clean();
    BaseView::clean();
}

SpritePtr MapView::plateOf(int levelNum) const {
    return _viewContainer->child<Sprite>(fmt::format("level_{}", levelNum));
}

void MapView::addLevel(const LevelRecord& record) {
    const auto level = create<MapLevel>(plateOf(record.levelNum), record);
    level->setButtonEnabled(record.unlocked);
    level->fillStars(record.stars);
    level->addListener(MapLevel::ENTER_LEVEL, this, &MapView::onEnterLevel);
    _levels.push_back(level);
}

void MapView::pointAt(int levelNum) {
    if (levelNum > 1)
        _levelPointer->moveToNextLevel(plateOf(levelNum - 1)->position(), false);
    _levelPointer->moveToNextLevel(plateOf(levelNum)->position(), levelNum != MapData::LEVEL_COUNT);
}

void MapView::onTouch(const TouchEvent& touch) {
    if (touch.phase() == TouchPhase::Began)
        _dragStart = touch.position();
    if (touch.phase() != TouchPhase::Moved)
        return;

    updatePosition(touch.positionIn(*this) - globalToLocal(touch.previousPosition()));
    // The plate travels with the finger, and may well be under it again when it is lifted.
    auto* plateButton = dynamic_cast<Button*>(touch.touched().get());
    if (plateButton && touch.position().distanceTo(_dragStart) > TAP_RADIUS)
        plateButton->cancelPress();
}

void MapView::onEnterFrame() {
    if (!stage())
        return;
    // Whole steps keep the pictures on the pixel grid; the last few units are never covered.
    const double step = toInt((_mapLayer->content()->y() - _targetPan.y) / EASING_PARTS);
    _mapLayer->pan({0, step});
}

void MapView::onEnterLevel(const Value& data) {
    dispatch(START_MINIGAME, data["levelNum"]);
}

} // namespace zun
