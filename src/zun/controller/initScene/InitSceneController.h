#pragma once

#include "zun/interfaces/IController.h"

namespace zun {

class StartSceneView;

/// The title scene, which leads to the map.
class InitSceneController : public IController {
public:
    void init(const platform::Value& data) override;
    std::shared_ptr<BaseView> currentView() const override;
    void clean() override;

protected:
    void onCreated() override;

private:
    void onStartGame();

    std::shared_ptr<StartSceneView> _view;
};

} // namespace zun
