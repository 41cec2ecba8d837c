#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// An advert network. It fetches an advert in the background, for a named place in the application.
class Adverts {
public:
    enum class Kind { Interstitial, RewardedVideo, MoreGames };
    using RewardHandler = std::function<void(std::string_view placement, int reward)>;

    virtual ~Adverts() = default;

    virtual void start(std::string_view appId, std::string_view appSignature) = 0;
    virtual void cache(Kind kind, std::string_view placement) = 0;
    virtual bool isCached(Kind kind, std::string_view placement) const = 0;
    virtual void show(Kind kind, std::string_view placement) = 0;
    /// The handler runs when a rewarded video has been watched to its end. The network decides the reward.
    virtual void setRewardHandler(RewardHandler handler) = 0;
};

} // namespace platform
