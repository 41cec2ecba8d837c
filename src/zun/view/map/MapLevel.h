#pragma once

#include "platform/ui/ToggleButton.h"

#include <span>

namespace zun {

struct LevelRecord;

/// One plate of the map. It shows whether its level is won, open or locked, as things stood when it was built.
class MapLevel : public platform::EventDispatcher {
public:
    /// Data: {levelNum}, from 1.
    static constexpr std::string_view ENTER_LEVEL = "enterLevel";

    MapLevel(platform::SpritePtr graphicsContainer, const LevelRecord& record);

    void fillStars(std::span<const bool> stars);

    /// Only an enabled plate shows its stars and answers a tap.
    bool buttonEnabled() const { return _levelButton->enabled(); }
    void setButtonEnabled(bool enabled);

    double levelX() const { return _graphicsContainer->x(); }
    double levelY() const { return _graphicsContainer->y(); }
    const platform::SpritePtr& graphicsContainer() const { return _graphicsContainer; }

    void clean();

private:
    void drawLevelNumber();
    void addButton(std::string_view stateName);
    void onHover();
    void onEnterLevelHandler();

    platform::SpritePtr _graphicsContainer;
    platform::SpritePtr _starsContainer;
    platform::ToggleButtonPtr _levelButton;
    int _levelNum;
};

} // namespace zun
