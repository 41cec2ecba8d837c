#pragma once

namespace bench {

/// Plays levels from all over the map by touch on the headless host, each from the game's launch to the level's end.
/// Gives the seconds of game time for each second of CPU time.
double measureSimulationSpeed();

} // namespace bench
