/*
 * Asks for the no-moves popup again after the shop, but only while the back button manager names
 * the mini-game scene as current.
 */
#include "zun/payments/ShopTrip.h"

#include "zun/config/SceneNames.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/BackButtonManager.h"

namespace zun::ShopTrip {

void end() {
    if (BackButtonManager::instance().currentSceneName == SceneNames::MINIGAME_SCENE)
        GameEventDispatcher::instance().dispatch(EventList::SHOW_NO_MOVES_POPUP);
}

} // namespace zun::ShopTrip
