/*
 * Starts the advert service with the account of this edition, loads adverts ahead of time and
 * shows them on request. init() must run first, because until then the service pointer is null and
 * every request is ignored. Videos and the more-games page go through one check that either
 * confirms the advert is cached or starts fetching it.
 */
#include "sdkController/ChartBoostManager.h"

#include "platform/services/Device.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;
using namespace zun;

namespace sdkController {

namespace {

using enum Adverts::Kind;

constexpr std::string_view PLACEMENT_TEST = "test";
constexpr std::string_view MORE_GAMES_LOCATION = "default";

/// Null on a platform without adverts.
const BuildSettings::AdvertAccount* accountOfThisEdition() {
    const auto& accounts = BuildSettings::instance().adverts;
    if (Device::instance().isIos())
        return &accounts.ios;
    // The Kindle edition also runs as Android, so it is told apart only inside this branch.
    if (Device::instance().isAndroid())
        return GlobalConfig::isKindla() ? &accounts.kindle : &accounts.android;
    return nullptr;
}

// One handler pays for all placements. The amount comes from the service and is added by the game
// command, not here.
void payReward(std::string_view /*placement*/, int reward) {
    GameEventDispatcher::instance().execute(CommandNames::UPDATE_HARD_CURRENCY_COMAND, Value::map({{"hc", reward}}));
}

} // namespace

void ChartBoostManager::init() {
    const auto* account = accountOfThisEdition();
    // No account means no service, even if one is registered, so the null pointer alone switches
    // every method off.
    _service = account ? Singletons::find<Adverts>() : nullptr;
    if (!_service)
        return;
    _service->start(account->appId, account->signature);

    _service->cache(MoreGames, MORE_GAMES_LOCATION);
    for (const auto placement : {PLACEMENT_TEST, PLACEMENT_MAP, PLACEMENT_SHOP})
        _service->cache(RewardedVideo, placement);
    for (const auto placement :
         {PLACEMENT_MAP, PLACEMENT_ASK_LIFE, PLACEMENT_SHOP, PLACEMENT_RESULT_SCREEN, PLACEMENT_REPLAY})
        _service->cache(Interstitial, placement);
    _service->setRewardHandler(payReward);
}

void ChartBoostManager::showInterstitial(std::string_view placement) {
    // Interstitials are passed on without a cache check, unlike videos.
    if (_service)
        _service->show(Interstitial, placement);
}

void ChartBoostManager::showVideo(std::string_view placement) {
    // A true result also proves that the service is not null, so no further check is needed.
    if (isAvaliableVideo(placement))
        _service->show(RewardedVideo, placement);
}

bool ChartBoostManager::isAvaliableVideo(std::string_view placement) {
    return isReadyOrFetch(RewardedVideo, placement);
}

void ChartBoostManager::showMoreGames() {
    if (isReadyOrFetch(MoreGames, MORE_GAMES_LOCATION))
        _service->show(MoreGames, MORE_GAMES_LOCATION);
}

bool ChartBoostManager::isReadyOrFetch(Adverts::Kind kind, std::string_view placement) {
    if (!_service)
        return false;
    const bool ready = _service->isCached(kind, placement);
    // The fetch serves a later request; this one still gets false.
    if (!ready)
        _service->cache(kind, placement);
    return ready;
}

} // namespace sdkController
