/*
 * Builds the lives popup under its own name and calls logAskFriend() at once if fbAuthenticated is
 * set.
 */
#include "zun/view/popup/AskForLivesFullPopup.h"

#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"

namespace zun {

AskForLivesFullPopup::AskForLivesFullPopup() : LivesPopup(PopupNames::ASK_FOR_LIVES_FULL_POPUP) {
    if (GlobalConfig::userModel().fbAuthenticated)
        logAskFriend();
}

} // namespace zun
