#pragma once

#include "zun/view/base/BaseView.h"

namespace zun {

/// The title screen: its picture, the start button and, until the player has signed in, the game centre's button.
class StartSceneView : public BaseView {
public:
    static constexpr std::string_view START_GAME = "starGame";

    void createView();
    void layoutToScreenRatio() override;
    void clean() override;

private:
    void setUpStartButton();
    void setUpGameCenterButton();
    void setSignInLabel(std::string_view textureName);
    void setUpGooglePlayButton();

    void onStartPressed();
    void onGameCenterPressed();
    void hideGameCenterButton();

    platform::SpritePtr _layout;
    platform::DisplayObjectPtr _startButton;
    platform::SpritePtr _gameCenterGroup;
};

} // namespace zun
