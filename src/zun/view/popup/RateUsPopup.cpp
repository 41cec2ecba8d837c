/*
 * Asks for a rating and records whether to ask again. Rating and refusing for good both clear the
 * rate-us status; "Later" and the close button leave it as it is.
 */
#include "zun/view/popup/RateUsPopup.h"

#include "platform/services/Device.h"
#include "platform/services/UrlLoader.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"

using namespace platform;

namespace zun {

namespace {

constexpr Point ANSWER_SIZE{310, 80};

/// Nothing on a platform without a store.
std::optional<std::string> ratingPage() {
    const auto& rating = BuildSettings::instance().rating;
    if (Device::instance().isIos())
        return rating.iosPageUrl;
    if (!Device::instance().isAndroid())
        return std::nullopt;
    // Reached only on Android, so isKindla() here merely chooses between two Android stores. The
    // ids go through percentEncoded because they become part of a URL.
    if (GlobalConfig::isKindla())
        return rating.amazonStoreUrl + "/gp/product/" + percentEncoded(rating.amazonProductId);
    return rating.googleStoreUrl + "/store/apps/details?id=" + percentEncoded(rating.googleApplicationId);
}

} // namespace

RateUsPopup::RateUsPopup() {
    createPopup(PopupNames::RATE_US_POPUP);
    registerHeadPopupText();
    setBodyText("text");
    addGreenButton(group("rateUs"), ANSWER_SIZE, &RateUsPopup::onRateHandler, "Sure!");
    addGreenButton(group("never"), ANSWER_SIZE, &RateUsPopup::onNeverHandler, "No, thanks");
    addGreenButton(group("later"), ANSWER_SIZE, &RateUsPopup::onCloseButtonHandler, "Later");
    registerCloseButton();
}

void RateUsPopup::onRateHandler() {
    if (requireNetwork()) {
        if (const auto page = ratingPage())
            Device::instance().openUrl(*page);
        // The status is cleared even where ratingPage gives nothing to open. Without a network it
        // stays set, so a failed attempt does not use up the question.
        GlobalConfig::userModel().setRateUsStatus(false);
    }
    closeWith(CLOSE);
}

void RateUsPopup::onNeverHandler() {
    GlobalConfig::userModel().setRateUsStatus(false);
    closeWith(CLOSE);
}

} // namespace zun
