#pragma once

#include "zun/view/base/BaseView.h"

namespace platform {
class TouchEvent;
}

namespace zun {

class LevelPointer;
class MapLevel;
class ViewportContainer;
struct LevelRecord;
struct MapData;

/// The map: a tall strip with a plate for every level, which follows the finger with a lag.
class MapView : public BaseView {
public:
    /// The player has tapped an open plate. Data: the level's number, from 1.
    static constexpr std::string_view START_MINIGAME = "startMinigame";

    /// The map moves this many times as far as the finger.
    static constexpr double DRAG_GAIN = 3;

    void createView();
    /// Builds the plates, and sends the pointer and the view to the furthest open level.
    void prepareMap(const MapData& mapData);
    /// Scrolls as a finger does that moves this far.
    void updatePosition(platform::Point movement);
    void clean() override;

private:
    platform::SpritePtr plateOf(int levelNum) const;
    void addLevel(const LevelRecord& record);
    void pointAt(int levelNum);
    void onTouch(const platform::TouchEvent& touch);
    void onEnterFrame();
    void onEnterLevel(const platform::Value& data);

    platform::SpritePtr _viewContainer;
    std::shared_ptr<ViewportContainer> _mapLayer;
    std::vector<std::shared_ptr<MapLevel>> _levels;
    std::shared_ptr<LevelPointer> _levelPointer;
    /// Where the content is heading.
    platform::Point _targetPan;
    platform::Point _dragStart;
};

} // namespace zun
