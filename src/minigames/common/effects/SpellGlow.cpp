/*
 * Feeds two emitters by hand, one particle at a time, from the state of each player's spells.
 * update() advances a shared frame counter, which sets both the place on the circle and the rhythm
 * of the bubbles.
 */
#include "minigames/common/effects/SpellGlow.h"

#include "minigames/LevelTools.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/players/Spell.h"
#include "minigames/ui/SpellView.h"
#include "zun/config/PexConfigs.h"

#include <cmath>
#include <numbers>

namespace minigames {

using namespace platform;

namespace {

constexpr int FRAMES_PER_BUBBLE = 30;
constexpr int FRAMES_PER_TURN = 120;
constexpr double GLOW_RADIUS = 50;

} // namespace

void SpellGlow::onCreated() {
    _spellReadySystem = addEmitter(*this, zun::PexConfigs::CIRCLE, "heal");
    _manaBarSystem = addEmitter(*this, zun::PexConfigs::DRAIN, "bubble");
}

void SpellGlow::update() {
    // The turn is a multiple of the bubble interval, so the wrap keeps the rhythm even: bubbles
    // rise on frames 0, 30, 60 and 90.
    _frame = (_frame + 1) % FRAMES_PER_TURN;
    for (const auto& player : _players.playerList()) {
        for (const auto& spell : player->spells()) {
            if (_frame % FRAMES_PER_BUBBLE == 0)
                bubbleFullBars(*spell);
            if (spell->isReady())
                circle(spell->chargePoint);
        }
    }
}

void SpellGlow::bubbleFullBars(Spell& spell) {
    if (!spell.view())
        return;
    const std::vector<SpritePtr>& bars = spell.view()->manaBars();
    // Bars and mana meters are paired by index, and the shorter list sets the limit.
    for (std::size_t meter = 0; meter < std::min(bars.size(), spell.mana().size()); ++meter) {
        if (!spell.mana()[meter].isReady())
            continue;
        _manaBarSystem->setEmitterPosition(globalToLocal(bars[meter]->boundsIn(nullptr).centre()));
        _manaBarSystem->emit(1);
    }
}

// The centre is used unconverted, so it must be in this sprite's coordinates. Frame 30 gives a
// quarter turn, 50 along y.
void SpellGlow::circle(Point centre) {
    const double angle = 2 * std::numbers::pi * _frame / FRAMES_PER_TURN;
    _spellReadySystem->setEmitterPosition(centre + Point{std::cos(angle), std::sin(angle)} * GLOW_RADIUS);
    _spellReadySystem->emit(1);
}

} // namespace minigames
