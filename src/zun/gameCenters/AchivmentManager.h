#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singletons.h"

#include <string>
#include <string_view>
#include <vector>

namespace zun {

/// One achievement, with its id at each of the three game centres.
struct AchivmentModel {
    std::string googleId;
    std::string iosId;
    std::string kinldaId;
    int achivmentType = 0;
    /// The region to test for the two region types; for the others the least value that unlocks it.
    int requirementCount = 0;
    /// It has fired in this run of the game. This is never saved.
    bool status = false;
};

/// Tests the achievements whenever the game reports something, and announces those that are met.
/// The profile reports to it, so it knows nothing of the game centres: their manager listens.
class AchivmentManager : public platform::EventDispatcher, public platform::Singleton<AchivmentManager> {
public:
    /// Data: the achievement's id on this platform. It is never sent on a platform without a game centre.
    static constexpr std::string_view EARNED = "achivmentEarned";

    enum Type {
        PLAY_LEVEL_COUNT = 1,
        PLAY_LEVEL_IN_REGION,
        SEND_LIVES,
        SEND_INVITE,
        RECEIVE_LIVES,
        MAKE_ANY_COMBO,
        MAKE_ALL_COMBO,
        USE_POWERUP,
        COMPLETE_LEVEL_WITH_3_STARS,
        COMPLETE_ALL_LEVELS,
        COMPLETE_ANY_LEVEL_WITH_3_STARS,
    };

    explicit AchivmentManager(platform::SingletonKey) {}

    /// Builds the list; until then nothing fires.
    void init();

    /// The value is a region id for PLAY_LEVEL_IN_REGION and COMPLETE_LEVEL_WITH_3_STARS, else a count.
    void checkAchivmentRequirements(Type type, int value);
    /// The sum of the best scores of the region's levels.
    int checkRegionScore(int regionId) const;

    const std::vector<AchivmentModel>& getAchivmentList() const { return _models; }
    /// The achievement that has this id on this platform, or null.
    AchivmentModel* achivmentByName(std::string_view id);

private:
    std::vector<AchivmentModel> _models;
};

} // namespace zun
