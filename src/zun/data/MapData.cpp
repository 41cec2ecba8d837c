/*
 * Fills a new player's map, numbering the levels straight through the regions.
 */
#include "zun/data/MapData.h"

namespace zun {

namespace {

constexpr std::array<int, MapData::REGION_COUNT> LAST_LEVEL_OF_REGION{11, 20, 28, 38, 48, 59, 70, 80};

} // namespace

MapData::MapData() {
    // Never reset between regions: region 1 takes levels 1 to 11, region 2 takes 12 to 20.
    int levelNum = 1;
    for (int region = 0; region < REGION_COUNT; ++region)
        for (; levelNum <= LAST_LEVEL_OF_REGION[region]; ++levelNum)
            levels[levelNum - 1] = {.levelNum = levelNum, .unlocked = levelNum == 1, .regionId = region + 1};
}

} // namespace zun
