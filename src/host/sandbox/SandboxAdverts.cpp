/*
 * Keeps a set of fetched adverts and plays them as sheets. cache() adds an advert once its call
 * succeeds, show() takes it out again and asks the player, and onClosed() starts the next fetch
 * and pays for a finished video. Interstitials skip the set and the sheet when shown.
 */
#include "host/sandbox/SandboxAdverts.h"

#include <fmt/format.h>

namespace host {

using namespace platform;

namespace {

using enum Adverts::Kind;

// A rewarded video at the placement "shop" is logged as "video shop".
Value describe(Adverts::Kind kind, std::string_view placement) {
    const auto* name = kind == Interstitial ? "interstitial" : kind == RewardedVideo ? "video" : "moreGames";
    return Value::map({{"advert", fmt::format("{} {}", name, placement)}});
}

SheetContent sheetFor(Adverts::Kind kind) {
    if (kind == MoreGames)
        return {"More games", "An advert network would show its page of other games here."};
    return {.title = "Rewarded video",
            .message = fmt::format("An advert would play here. Watching it to the end pays {} coins.",
                                   SandboxAdverts::VIDEO_REWARD),
            .confirmLabel = "Finish",
            .cancelLabel = "Skip"};
}

} // namespace

void SandboxAdverts::start(std::string_view appId, std::string_view /*appSignature*/) {
    _sandbox.record("adverts.start", Value::map({{"appId", appId}}));
}

void SandboxAdverts::cache(Kind kind, std::string_view placement) {
    _sandbox.answer("adverts.cache", describe(kind, placement),
                    [this, advert = Advert(kind, placement)](const Reply& reply) {
                        // After a failed fetch the advert stays out of the set until cache() is
                        // called again.
                        if (reply.succeeded())
                            _cached.insert(advert);
                    });
}

bool SandboxAdverts::isCached(Kind kind, std::string_view placement) const {
    return _cached.contains(Advert(kind, placement));
}

void SandboxAdverts::show(Kind kind, std::string_view placement) {
    // An interstitial is logged whether it was cached or not, and stays in the set.
    if (kind == Interstitial)
        return _sandbox.record("adverts.show", describe(kind, placement));
    const Advert advert(kind, placement);
    // Showing uses up the advert. A second show() before the new fetch has succeeded finds nothing
    // to erase, so it neither logs a call nor opens a sheet.
    if (_cached.erase(advert) > 0)
        _sandbox.ask("adverts.show", describe(kind, placement), sheetFor(kind),
                     [this, advert](const Reply& reply) { onClosed(advert, reply.succeeded()); });
}

void SandboxAdverts::onClosed(const Advert& advert, bool watched) {
    const auto& [kind, placement] = advert;
    // The new fetch follows a skipped or failed showing too, but only a rewarded video watched to
    // the end pays.
    cache(kind, placement);
    if (watched && kind == RewardedVideo && _onReward)
        _onReward(placement, VIDEO_REWARD);
}

} // namespace host
