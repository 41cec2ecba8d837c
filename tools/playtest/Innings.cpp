/*
 * Plays one level from start to end and sums it up in an Outcome. The constructor stocks the
 * player, seeds the game and enters the level. play() then alternates between waiting for the
 * board to rest and taking a turn, until the level asks to end. A board that stays restless or
 * offers no move is thrown as a runtime_error, which play() turns into the outcome's stall.
 */
#include "playtest/Innings.h"

#include "minigames/consts/BoosterNames.h"
#include "platform/core/FrameLoop.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"

#include <fmt/format.h>

#include <algorithm>

using namespace minigames;
using namespace zun;

namespace playtest {
namespace {

constexpr std::array BOOSTERS{BoosterNames::RAINBOW, BoosterNames::EXTRA_MOVES, BoosterNames::BLAST};
/// A power-up is used on one turn in so many.
constexpr int POWER_UP_ODDS = 4;
/// The board takes input while the last blocks to land are still bouncing.
constexpr int REST_PATIENCE_FRAMES = 3 * platform::FrameLoop::STEPS_PER_SECOND;
constexpr std::string_view PICKER = "cellPicker";
/// The swapper asks for two cells, and some blocks cannot be picked.
constexpr int MAX_PICKS = 20;

} // namespace

Innings::Innings(host::HeadlessGame& game, const Plan& plan)
    : _game(game), _plan(plan), _level(game), _bot(_level, plan.seed) {
    // Stock and seed come before the level is entered, so that it starts with both in place.
    equip();
    _game.host().system().setSeed(_plan.seed);
    _level.enter(_plan.level);
}

void Innings::equip() const {
    GlobalConfig::mapData().levels.at(_plan.level).stars[0] = true;
    GlobalConfig::setCurrentLevelWOSave(_plan.level);
    // BOOSTERS is matched by position with the slots of getBoosters(), so the two orders have to
    // agree.
    for (std::size_t slot = 0; slot < BOOSTERS.size(); ++slot)
        if (_plan.boosters && GlobalConfig::getBoosters()[slot])
            GlobalConfig::activeBoosters().emplace_back(BOOSTERS[slot]);
    // Without power-ups in the plan the amounts are set to 0, so that nothing the player already
    // had remains in stock.
    for (const std::string_view id : GlobalConfig::POWERUP_IDS)
        GlobalConfig::userModel().setPowerupAmountById(id, _plan.powerUps ? GlobalConfig::MAX_POWERUP_AMOUNT : 0);
}

Outcome Innings::play() {
    try {
        for (awaitRest(); !isOver(); awaitRest())
            playTurn();
    } catch (const std::runtime_error& error) {
        // The moves made so far stay in the outcome, while the win, score and stars keep their
        // defaults.
        _outcome.stall = fmt::format("After {} moves: {} The board: {}", _outcome.moves, error.what(),
                                     fmt::join(_level.board().rows(), " "));
        return _outcome;
    }
    const platform::Value& result = _level.endRequests().front();
    _outcome.won = result["won"].toBool();
    _outcome.score = result["score"].toInt();
    _outcome.stars = _outcome.won ? result["stars"].toInt() : 0;
    return _outcome;
}

void Innings::playTurn() {
    // A power-up takes the place of a swap and does not count as a move. The plan is asked first,
    // so a run without power-ups spends no roll here.
    if (_plan.powerUps && _bot.roll(POWER_UP_ODDS) == 0) {
        usePowerUp();
        return;
    }
    const auto move = _bot.chooseMove();
    if (!move)
        throw std::runtime_error("There is no move, and no reshuffle came.");
    ++_outcome.moves;
    _level.play(*move);
}

void Innings::usePowerUp() {
    std::vector<std::string> stocked = GlobalConfig::getSkills();
    std::erase_if(stocked, [](const auto& id) { return GlobalConfig::userModel().getPowerupAmountById(id) == 0; });
    if (stocked.empty())
        return;

    const host::Driver player = _game.driver();
    player.tap(stocked[_bot.roll(stocked.size())]);
    // Picks go on as long as the picker shows: a power-up that wants two cells gets them in turn,
    // and after a cell that cannot be picked another is drawn.
    for (int pick = 0; pick < MAX_PICKS && player.sees(PICKER); ++pick)
        _level.tap(_bot.chooseTarget());
}

void Innings::awaitRest() {
    // A level that is over is spared this wait, but its board still has to come to rest below.
    if (!isOver())
        _level.waitUntilSettled();
    for (int frame = 0; !unrest().empty(); ++frame) {
        // Patience is counted in steps of the host, three seconds' worth, and not by the clock.
        if (frame == REST_PATIENCE_FRAMES)
            throw std::runtime_error(fmt::format("The board did not come to rest: {}.", unrest()));
        _game.host().step();
    }
}

std::string Innings::unrest() const {
    const host::BoardInspector board = _level.board();
    // The first reason found is the answer, and an empty string means rest. A level that is over
    // need not take input.
    if (std::string fault = board.unrest(); !fault.empty())
        return fault;
    if (std::ranges::any_of(board.rows(), [](const std::string& row) { return row.find('_') != std::string::npos; }))
        return "a cell is empty";
    return isOver() || _level.takesInput() ? "" : "it is locked";
}

} // namespace playtest
