#pragma once

#include "platform/core/EventDispatcher.h"
#include "zun/command/CommandFactory.h"
#include "zun/controller/ControllerFactory.h"

namespace zun {

class GameView;
class SceneController;

/// Owns the controllers and commands, runs the commands that the bus brings, and takes the game through its start:
/// the common assets, the language, the profile, the descriptions and the first scene, each step begun by the one
/// before. It sends Event::COMPLETE when the first step begins.
class GameManager : public platform::EventDispatcher {
public:
    // The set-up, to be called in this order.
    void initSoundManager();
    void initEventDispatcher();
    /// The start-up steps begin on the next frame.
    void initDisplay();
    void initPopupManager();
    void initCheatManager();

    ControllerFactory& controllers() { return _controllers; }

protected:
    void onCreated() override;

private:
    void runCommand(const platform::Value& message);
    void onScreenResized();
    std::shared_ptr<SceneController> sceneController();

    void initializeGameBySteps(std::string_view step);
    void initAssets();
    void onCommonAssetsLoaded();
    void initLanguages();
    void onLanguageLoaded();
    void initRemote();
    void resumeSocialLogin();
    void onBackendCheckEnded();
    void initResources();
    void initFirstScene();
    void previewLevel(std::string_view levelId);

    ControllerFactory _controllers;
    CommandFactory _commands;
    std::shared_ptr<GameView> _gameView;
    bool _backendCheckRunning = false;
};

} // namespace zun
