#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Xml.h"
#include "zun/interfaces/ILevelController.h"

namespace minigames {
class BattleManager;
class ISkillAction;
class MinigameManager;
class Player;
struct GameData;
} // namespace minigames

namespace zun {

class MinigameView;

/// The scene of one level: it turns a level file into a running game, on a clock of its own.
/// A level that cannot be built is logged, and leads back to the map.
class MinigameController : public ILevelController {
public:
    /// A developer's event on the bus: the next block picked becomes one of the type that is its data.
    static constexpr std::string_view CHEAT_CHANGE_BLOCK = "cheatChangeBlock";

    /// Reads {levelNum}, the level's index, and {level}, the name of a file to play in place of the current level's.
    void init(const platform::Value& data) override;
    std::shared_ptr<BaseView> currentView() const override;
    void clean() override;

    /// Stops the level's clock; popups and the top HUD go on.
    void pause() override;
    void resume();
    /// Continues a lost level with five moves, whatever the count.
    void buyMoves(int count) override;

    bool isInPlay() const override;
    void endGame() override;
    int score() const override;
    void showResultText(bool won) override;

    /// Null when no level has been built, and after clean().
    minigames::BattleManager* battleManager() const { return _battleManager.get(); }
    minigames::GameData* gameData() const { return _gameData.get(); }

protected:
    void onCreated() override;

private:
    bool buildLevel(const std::string& levelId);
    void placeBoard(const platform::XmlElement& level);
    void readLevelData(std::shared_ptr<const platform::XmlElement> level);
    void startSinglePlayerGame();
    void buildBoard();
    void bindHud();
    void bindPowerUps(const minigames::Player& player);
    void onCheatChangeBlock(const platform::Value& typeId);

    std::shared_ptr<platform::Clock> _clock;
    std::shared_ptr<MinigameView> _currentView;
    std::shared_ptr<minigames::GameData> _gameData;
    std::shared_ptr<minigames::BattleManager> _battleManager;
    std::shared_ptr<minigames::MinigameManager> _minigame;
    std::shared_ptr<minigames::ISkillAction> _cheat;
};

} // namespace zun
