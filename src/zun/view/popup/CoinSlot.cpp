/*
 * Builds one shop row from a pack: the coin count, the title, and the price on the buy button. The
 * store's title and price are used when it has them, and the pack's own stand in otherwise, while
 * the coin count is the pack's in both cases.
 */
#include "zun/view/popup/CoinSlot.h"

#include "platform/core/Number.h"
#include "zun/config/FontNames.h"
#include "zun/config/SceneNames.h"
#include "zun/payments/PaymentsController.h"
#include "zun/utils/LayoutTool.h"
#include "zun/view/base/Controls.h"

using namespace platform;

namespace zun {

namespace {

constexpr Point SIZE{540, 110};

TextFieldPtr showText(Sprite& parent, std::string_view fieldName, std::string_view fontName, std::string_view text) {
    return Controls::replaceText(*parent.child<TextField>(fieldName), fontName, text, parent);
}

/// Google Play adds the name of the game to every title, in brackets.
std::string_view withoutSuffix(std::string_view title) {
    // Without a bracket find() gives npos and the whole title stays. "100 Coins (Game)" becomes
    // "100 Coins " with its last space.
    return title.substr(0, title.find('('));
}

} // namespace

CoinSlot::CoinSlot(const CoinOffer& pack) {
    // The name doubles as the product id that offerID() gives back.
    setName(pack.offerID);
    setSize(SIZE.x, SIZE.y);
    const auto layout = LayoutTool::build("coinSlot", SceneNames::COMMON);
    addChild(layout);

    const Offer builtIn{"$" + numberText(pack.offerPrice), std::string(pack.offerDescription)};
    const Offer offer = PaymentsController::instance().getCurrentOfferData(pack.offerID).value_or(builtIn);
    showText(*layout, "coinValue", FontNames::RED_HEAD_FONT, std::to_string(pack.coinValue))->setColor(WHITE);
    showText(*layout, "slotText", FontNames::POPUP_TEXT_FONT, withoutSuffix(offer.offerDescription));
    showText(*layout->child<Sprite>("buyButton"), "label", FontNames::GREEN_BUTTON_FONT, offer.offerPrice);
}

} // namespace zun
