#pragma once

#include "zun/interfaces/IController.h"

namespace zun {

class PreloaderView;

/// Covers the screen while assets load, and turns the progress reports of the bus into the length of the bar.
class PreloaderController : public IController {
public:
    void init(const platform::Value& data) override;
    std::shared_ptr<BaseView> currentView() const override;
    void clean() override;

    /// Shows the start-up loader, or else the scene-change loader.
    void show(bool mainPreloader = false);
    void hide();

protected:
    void onCreated() override;

private:
    void onComplexPreload(const platform::Value& data);
    void onProgress(const platform::Value& data);
    void onConstructScenesPreloader();

    std::shared_ptr<PreloaderView> _view;
    int _numPreloads = 1;
    /// The share of the bar that a finished load of the batch has earned.
    int _progressOffset = 0;
};

} // namespace zun
