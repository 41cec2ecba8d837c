#pragma once

#include "platform/display/ParticleSystem.h"
#include "platform/display/Sprite.h"

namespace minigames {

class PlayerManager;
class Spell;

/// Marks the charged spells of a duel: a glow circles each one that is ready, and full mana bars bubble.
/// Single-player levels charge no spell, so they do without it.
class SpellGlow : public platform::Sprite {
public:
    explicit SpellGlow(const PlayerManager& players) : _players(players) {}

    /// Call it once a frame.
    void update();

protected:
    void onCreated() override;

private:
    void bubbleFullBars(Spell& spell);
    void circle(platform::Point centre);

    const PlayerManager& _players;
    platform::ParticleSystemPtr _spellReadySystem;
    platform::ParticleSystemPtr _manaBarSystem;
    int _frame = 0;
};

} // namespace minigames
