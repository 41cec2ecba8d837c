/*
 * Turns the opener's data into a name, a count and a picture, and sells that for a fixed 25 coins.
 * goodsOf() settles which of the two data shapes was given, and the constructor fills the layout
 * from its result. The buy button goes through pay() of the base, and a successful payment closes
 * the popup with OK.
 */
#include "zun/view/popup/BuyPowerUpPopup.h"

#include "platform/display/Image.h"
#include "socialTemplate/resources/ResourceDescription.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/manager/LanguageManager.h"
#include "zun/view/popup/Purse.h"

using namespace platform;

namespace zun {

namespace {

constexpr int COST = 25;
constexpr double PICTURE_SCALE = 0.7;
constexpr Point BUY_BUTTON_SIZE{410, 96};

struct Goods {
    std::string name;
    int count;
    /// Empty for goods that keep the layout's picture.
    std::string textureName;
};

// The skill's own name comes first. Without a skill id, or when no description is found for it,
// the graph id serves with its first hyphen turned into a space, so "Ice-Bomb" reads "Ice Bomb".
std::string powerUpName(std::string_view skillId, std::string graphId) {
    if (!skillId.empty()) {
        if (const auto* skill = socialTemplate::ResourceManager::instance().getResourceDescriptionByTypeId(skillId))
            return skill->name();
    }
    if (const auto hyphen = graphId.find('-'); hyphen != std::string::npos)
        graphId[hyphen] = ' ';
    return graphId;
}

std::string boosterTexture(std::string_view name) {
    if (name == "Clown")
        return "Clown-Costume_big";
    return name == "Balloon" ? "booster_balloon_big" : "";
}

// A graphId that is not empty marks a power-up, whose count is MAX_POWERUP_AMOUNT; anything else
// is read as a booster that brings its own count.
Goods goodsOf(const Value& data) {
    if (const std::string graphId = data["graphId"].textOr(); !graphId.empty())
        return {powerUpName(data["skillId"].textOr(), graphId), GlobalConfig::MAX_POWERUP_AMOUNT, graphId + "_big"};
    const std::string name = data["name"].textOr();
    return {name, data["value"].toInt(), boosterTexture(name)};
}

} // namespace

BuyPowerUpPopup::BuyPowerUpPopup(const Value& data) : BuyPopup(PopupNames::BUY_POWER_UP_POPUP) {
    const Goods goods = goodsOf(data);
    registerHeadPopupText("Purchase Item");
    showPicture(goods.textureName);
    addGreenButton(group("buyMoves"), BUY_BUTTON_SIZE, &BuyPowerUpPopup::onBuyHandler);
    registerCloseButton();
    setBodyText("text",
                LanguageManager::byKey(Language::BUY_POWER_UP_TEXT,
                                       Value::map({{"pName", goods.name}, {"pValue", goods.count}, {"pCost", COST}})));
    setBodyText("userHC", Purse::balanceText());
}

void BuyPowerUpPopup::showPicture(std::string_view textureName) {
    Sprite& container = group("container");
    container.setScale(PICTURE_SCALE);
    if (textureName.empty())
        return;
    // The layout's picture has to go first, or it would stay in the container together with the
    // new one.
    container.removeChildren(/*dispose=*/true);
    container.add<Image>(GlobalAssetManager::instance().getTexture(textureName))->setName(textureName);
}

void BuyPowerUpPopup::onBuyHandler() {
    if (pay(COST))
        closeWith(OK);
}

} // namespace zun
