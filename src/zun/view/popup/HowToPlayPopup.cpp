/*
 * Shows one tutorial page with its picture, its text and its place in the count, and two paging
 * buttons aimed at the pages beside it. The page is not changed in place: turning opens another
 * popup of the same kind with the new number, and then closes this one.
 */
#include "zun/view/popup/HowToPlayPopup.h"

#include "platform/display/Image.h"
#include "zun/config/FontNames.h"
#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/manager/LanguageManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/view/base/Controls.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

namespace {

constexpr Point PAGING_BUTTON_SIZE{170, 90};

} // namespace

HowToPlayPopup::HowToPlayPopup(const Value& data) {
    const int page = data["tutorialStep"].toInt();
    createPopup(PopupNames::HOW_TO_PLAY_POPUP);
    registerHeadPopupText();
    showPage(page);
    registerCloseButton();
    addPagingButton("nextButton", LanguageManager::byKey(Language::BUTTON_NEXT), page + 1);
    addPagingButton("prevButton", "Prev", page - 1);
}

void HowToPlayPopup::showPage(int page) {
    // Page 3 takes the picture "TutorialScreen_3", the count "3/12" and the text whose key is
    // HELP_TEXT followed by 3.
    const std::string pictureName = fmt::format("{}{}", TUTORIAL_IMAGE_NAME, page);
    group("imageContainer").add<Image>(GlobalAssetManager::instance().getTexture(pictureName, SceneNames::COMMON));
    registerText(textField("pageCount"), fmt::format("{}/{}", page, MAX_TUTORIAL_STEP), FontNames::SCORE_GAME_FONT);
    setBodyText("popupText", LanguageManager::byKey(fmt::format("{}{}", Language::HELP_TEXT, page)));
}

void HowToPlayPopup::addPagingButton(std::string_view name, std::string_view label, int page) {
    const auto turn = [this, page] { turnTo(page); };
    addGreenButton(group(name), PAGING_BUTTON_SIZE, turn, label);
    // On page 1 "Prev" aims at 0 and on page 12 the next button aims at 13, so these two turn
    // grey.
    Controls::setGreyedOut(group(name), page < 1 || page > MAX_TUTORIAL_STEP);
}

void HowToPlayPopup::turnTo(int page) {
    PopupFactory::instance().openPopup(PopupNames::HOW_TO_PLAY_POPUP, Value::map({{"tutorialStep", page}}));
    closeWith(CLOSE);
}

} // namespace zun
