#pragma once

#include "zun/view/base/BaseView.h"

namespace zun {

/// The two faces of the preloader: the splash with its bar at start-up, and the title picture between scenes.
class PreloaderView : public BaseView {
public:
    /// Builds the start-up loader, which needs no asset set.
    void createView();
    /// Builds the scene-change loader, which needs the common assets.
    void constructScenesPreloader();

    void showPreloader(bool startUp);
    /// The bar never shrinks.
    void updateProgress(int percent);

protected:
    void onCreated() override;

private:
    void addProgressBar();
    void addCaption(platform::Sprite& loader, std::string_view pictureName);

    platform::SpritePtr _startUpLoader;
    platform::SpritePtr _sceneChangeLoader;
    platform::SpritePtr _barFilling;
    int _percentShown = 0;
};

} // namespace zun
