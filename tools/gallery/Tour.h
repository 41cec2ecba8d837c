#pragma once

#include "gallery/Visit.h"

#include <span>

/// A walk past every screen, popup and effect of the game, which the game's own code fills as it would for a player.
namespace gallery {

struct Chapter {
    std::string_view name;
    /// Launches the visit's game and leads through it. Throws when the game does not do what the way needs.
    void (*walk)(Visit&);
};

/// The loaders, the title, the map and the popups that open there.
std::span<const Chapter> menuChapters();
/// The levels with their tutorials, power-ups and endings.
std::span<const Chapter> levelChapters();

inline std::vector<Chapter> wholeTour() {
    std::vector<Chapter> tour(menuChapters().begin(), menuChapters().end());
    tour.insert(tour.end(), levelChapters().begin(), levelChapters().end());
    return tour;
}

} // namespace gallery
