#pragma once

#include <array>

namespace zun {

/// What the player has reached in one level.
struct LevelRecord {
    /// From 1.
    int levelNum = 0;
    /// The best score; 0 until the level is first won.
    int score = 0;
    bool unlocked = false;
    std::array<bool, 3> stars{};
    /// From 1.
    int regionId = 0;
    int starsCount = 0;

    bool operator==(const LevelRecord&) const = default;
};

/// The progress map: the record at index i is that of level i + 1.
struct MapData {
    static constexpr int LEVEL_COUNT = 80;
    static constexpr int REGION_COUNT = 8;

    static constexpr bool hasLevel(int index) { return index >= 0 && index < LEVEL_COUNT; }

    /// The map of a new player, with only the first level open.
    MapData();

    std::array<LevelRecord, LEVEL_COUNT> levels;

    bool operator==(const MapData&) const = default;
};

} // namespace zun
