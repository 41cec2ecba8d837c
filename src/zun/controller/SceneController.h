#pragma once

#include "zun/interfaces/IController.h"

#include <map>
#include <set>

namespace zun {

class GameView;

/// Switches scenes. A scene is a controller, an asset set of the scene's name and a layer of the display root.
/// The old scene goes at once; the new one starts when its assets have loaded.
class SceneController : public IController {
public:
    /// Data: {gameView}.
    void init(const platform::Value& data) override;
    std::shared_ptr<BaseView> currentView() const override;
    void clean() override {}

    /// An empty name asks for the current scene again, or for the map when that is a level. An overlay leaves the
    /// current scene alone. Given a list of extra asset sets, the scene waits for those too.
    /// The scene data goes to the init() of the scene's controller.
    void changeScene(std::string_view sceneName, bool overlay = false, const platform::Value& extraSets = {},
                     const platform::Value& sceneData = {});
    void addViewToLayer(std::string_view layerName, const std::shared_ptr<BaseView>& view);

private:
    std::string sceneToReturnTo() const;
    void removeCurrentScene();
    void preloadExtraSets(const std::string& sceneName, const platform::Value& extraSets,
                          const platform::Value& sceneData);
    void onPreloadComplete(const platform::Value& notice);

    std::shared_ptr<GameView> _gameView;
    std::string _currentScene;
    /// For each scene that was asked for with extra sets, the sets that have not completed yet.
    std::map<std::string, std::set<std::string>> _awaitedSets;
};

} // namespace zun
