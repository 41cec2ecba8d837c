#pragma once

#include "minigames/data/GameData.h"
#include "platform/display/Sprite.h"

namespace minigames {

class AbilitiesController;
class IDestroyedGroupObserver;
class MinigameManager;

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
    /// Reserves a random free node for each booster's block; one that finds none comes with the next new blocks.
    void feedBlocks(const std::vector<std::string>& boosters);
    std::vector<std::shared_ptr<IDestroyedGroupObserver>> setupDestroyObservers(MinigameManager& minigame);
    void setupEngineObservers(MinigameManager& minigame);
    void initalizeBlockPool();
    void addBlocksToLayer();
    void setupAbilitiesController(const std::shared_ptr<AbilitiesController>& controller);

private:
    IEngineSettings& hub() const;
    void drawNodes();

    IGameEngine& _engine;
    MinigameSettings& _settings;
};

} // namespace minigames
