#pragma once

#include "host/headless/LevelDriver.h"
#include "playtest/Forecast.h"

#include <random>

namespace playtest {

/// A decent but unimaginative player. It looks one move ahead, prefers what serves the objectives, and sees only
/// the board and the scoreboard. Its own dice break ties, so that choosing leaves the game's random draws alone.
class Bot {
public:
    Bot(const host::LevelDriver& level, std::uint32_t seed) : _level(level), _dice(seed) {}

    /// Nothing when no swap would be taken.
    std::optional<host::LevelDriver::Move> chooseMove();
    /// A cell for a power-up: any that holds a block, but more often one that serves the objectives.
    minigames::GridCell chooseTarget();
    /// From 0 to one less than the count.
    std::size_t roll(std::size_t count) { return _dice() % count; }

private:
    int worthOf(const minigames::Move& swap, const Forecast& forecast) const;
    int worthOf(const Forecast::Hit& hit) const;
    int worthOfCarrying(const minigames::Block& block, const minigames::Node& destination) const;
    bool isWanted(std::string_view kind, std::string_view type = {}) const;

    void findDeliveryRoutes();
    void addRouteBelow(const minigames::Node& node);
    bool drains(const minigames::Node& node) const;

    minigames::IEngineSettings& hub() const;
    minigames::GridCell cellOf(const minigames::Node& node) const;

    const host::LevelDriver& _level;
    std::mt19937 _dice;
    /// The nodes that delivery items have yet to pass.
    std::vector<const minigames::Node*> _routes;
};

} // namespace playtest
