#pragma once

#include "zun/command/BaseCommand.h"

// The small commands through which any part of the game reaches the scenes, the HUD and the preloader.
namespace zun {

/// Data: {sceneName, overlayScene, additionalScenesToPreload}; the whole of it becomes the scene data.
class ChangeSceneCommand : public BaseCommand {
public:
    void execute(const platform::Value& data) override;
};

/// Initialises a controller and puts its view on a layer. Data: {controllerName, layerName} and the scene data.
class InitSceneCommand : public BaseCommand {
public:
    void execute(const platform::Value& data) override;
};

/// Data: {controllerName}.
class CleanControllerCommand : public BaseCommand {
public:
    void execute(const platform::Value& data) override;
};

/// Data: {initHud, sceneName} loads the HUD for that scene, {show} makes it visible, and {sceneName} rearranges it.
/// A HUD that is on screen already is never built again, only rearranged.
class CustomizeHudCommand : public BaseCommand {
public:
    void execute(const platform::Value& data) override;
};

/// Shows or hides the preloader, and blocks the back key for that long. Data: {show, mainPreloader}.
class ManagePreloaderCommand : public BaseCommand {
public:
    void execute(const platform::Value& data) override;
};

/// Adds coins, or takes them, and has the HUD show the new count. Data: {hc}.
class UpdateHardCurrencyCommand : public BaseCommand {
public:
    void execute(const platform::Value& data) override;
};

} // namespace zun
