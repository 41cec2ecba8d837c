#pragma once

#include "minigames/data/GameData.h"
#include "platform/display/Sprite.h"

namespace minigames {

/// Turns a fresh engine with its hub into the engine of one level. Each step runs once, in the order given here.
class SetupCommands {
public:
    SetupCommands(IGameEngine& engine, MinigameSettings& settings) : _engine(engine), _settings(settings) {}

    void setupAnimations();
    void setupBlockFactory(const GameData& gameData);
    void setupLogicManager();
    void setupRefillLogic();
    void setupActionController();
    void setupDisplayManager();

    /// From here on the steps need the layers, which the engine's init() makes.
    void setupDisplay(platform::Sprite& container);
    /// False when the level file is refused.
    bool createLevel(const GameData& gameData);
    void initalizeBlockPool();
    void addBlocksToLayer();

private:
    IEngineSettings& hub() const;
    void drawNodes();

    IGameEngine& _engine;
    MinigameSettings& _settings;
};

} // namespace minigames
