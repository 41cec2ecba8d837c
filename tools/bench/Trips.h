#pragma once

namespace bench {

struct TripFigures {
    /// The p95 of the slower direction.
    double sceneChangeMilliseconds = 0;
    /// The most that was seen in a level.
    double levelMebibytes = 0;
    double growthMebibytes = 0;
};

/// Goes from the map into a level and back fifty times, on the desktop host. The memory is that of the whole process,
/// so nothing else may have run in it before.
TripFigures measureTrips();

} // namespace bench
