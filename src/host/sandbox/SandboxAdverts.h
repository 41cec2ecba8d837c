#pragma once

#include "host/sandbox/Sandbox.h"
#include "platform/services/Adverts.h"

#include <set>

namespace host {

/// An advert network whose videos and more-games page are sheets, and whose interstitials are only recorded.
/// Its calls are "adverts.start", "adverts.cache" and "adverts.show". What it has shown, it fetches again by itself.
class SandboxAdverts : public platform::Adverts {
public:
    static constexpr int VIDEO_REWARD = 10;

    explicit SandboxAdverts(Sandbox& sandbox) : _sandbox(sandbox) {}

    void start(std::string_view appId, std::string_view appSignature) override;
    void cache(Kind kind, std::string_view placement) override;
    bool isCached(Kind kind, std::string_view placement) const override;
    void show(Kind kind, std::string_view placement) override;
    void setRewardHandler(RewardHandler handler) override { _onReward = std::move(handler); }

private:
    using Advert = std::pair<Kind, std::string>;

    void onClosed(const Advert& advert, bool watched);

    Sandbox& _sandbox;
    std::set<Advert> _cached;
    RewardHandler _onReward;
};

} // namespace host
