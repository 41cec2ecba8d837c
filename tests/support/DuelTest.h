#pragma once

#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "support/LevelTest.h"

namespace test {

/// A level in play, at whose board a hero and a rival of 100 health have taken the player's seat.
class DuelTest : public LevelTest {
protected:
    void seatTwo(const platform::Value& heroSounds = {}, const platform::Value& rivalSounds = {}) {
        start({.board = twoMoveBoard(), .moves = 1});
        hero = battle().createPlayer(minigame(), "hero-knight-1", "Hero", 100, false, heroSounds, {});
        rival = battle().createPlayer(minigame(), "rival", "Rival", 100, true, rivalSounds, {});
        players().setFirstAndSecondPlayer(hero.get(), rival.get());
        players().initCurrentPlayer();
    }

    minigames::PlayerManager& players() const { return minigame().playerManager(); }

    std::shared_ptr<minigames::Player> hero;
    std::shared_ptr<minigames::Player> rival;
};

} // namespace test
