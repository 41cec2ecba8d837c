#include "zun/manager/remote/GiftManager.h"

#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"

#include <algorithm>

namespace zun {

namespace {

void receiveLife() {
    auto& user = GlobalConfig::userModel();
    user.setEnergy(user.energy() + 1);
    user.setReceiveLives(user.receiveLives() + 1);
}

void announceChange() {
    GameEventDispatcher::instance().dispatch(EventList::GIFT_NO_CHANGED);
}

} // namespace

void GiftManager::receiveGifts() {}

void GiftManager::deleteRequest(std::string_view) {}

void GiftManager::removeGift(std::string_view requestId) {
    deleteRequest(requestId);
    if (const auto found = std::ranges::find(_gifts, requestId, &GiftModel::id); found != _gifts.end()) {
        const auto gift = *found;
        _gifts.erase(found);
        if (gift->type == GlobalConfig::FB_REQ_TYPE_GIFT)
            receiveLife();
    }
    announceChange();
}

void GiftManager::removeAllGifts() {
    for (const auto& gift : std::exchange(_gifts, {})) {
        receiveLife();
        deleteRequest(gift->id);
    }
    announceChange();
}

void GiftManager::resetLimits() {
    auto& user = GlobalConfig::userModel();
    user.noOfReceivedGifts = 0;
    user.giftsSendFbids.clear();
    user.asksSendFbids.clear();
}

} // namespace zun
