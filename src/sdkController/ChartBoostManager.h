#pragma once

#include "platform/core/Object.h"
#include "platform/core/Singletons.h"
#include "platform/services/Adverts.h"

#include <string_view>

namespace sdkController {

/// The advert service: interstitials at named places, rewarded videos that pay coins, and the more-games page.
/// On a platform without it nothing is shown.
class ChartBoostManager : public virtual platform::Object, public platform::Singleton<ChartBoostManager> {
public:
    static constexpr std::string_view PLACEMENT_MAP = "map_selection";
    static constexpr std::string_view PLACEMENT_ASK_LIFE = "ask_for_life";
    static constexpr std::string_view PLACEMENT_SHOP = "iap_store";
    static constexpr std::string_view PLACEMENT_RESULT_SCREEN = "result_screen";
    static constexpr std::string_view PLACEMENT_REPLAY = "replay_screen";

    explicit ChartBoostManager(platform::SingletonKey) {}

    void init();
    void showInterstitial(std::string_view placement);
    /// What is not cached yet is not shown; asking for it starts caching it.
    void showVideo(std::string_view placement);
    bool isAvaliableVideo(std::string_view placement);
    void showMoreGames();

private:
    bool isReadyOrFetch(platform::Adverts::Kind kind, std::string_view placement);

    /// Null unless the service has been started.
    platform::Adverts* _service = nullptr;
};

} // namespace sdkController
