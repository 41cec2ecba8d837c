#include "zun/manager/RefillEnergyManager.h"

#include "platform/core/System.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/LocalNotificationManager.h"

using namespace platform;

namespace zun {

namespace {

constexpr double TICK_MILLISECONDS = 250;

void announceNextLife() {
    LocalNotificationManager::instance().scheduleNotification(RefillEnergyManager::REFILL_TIME / 1000);
}

} // namespace

RefillEnergyManager::RefillEnergyManager(UserModel& user) : _user(user), _timer(TICK_MILLISECONDS) {
    _timer.start(this, &RefillEnergyManager::onTick);
}

void RefillEnergyManager::addRefill() {
    if (_refillDates.empty()) {
        _refillDates.push_back(System::instance().now() + REFILL_TIME);
        announceNextLife();
    } else {
        _refillDates.push_back(_refillDates.back() + REFILL_TIME);
    }
}

void RefillEnergyManager::removeRefill() {
    if (!_refillDates.empty())
        _refillDates.pop_back();
    if (_refillDates.empty())
        GameEventDispatcher::instance().dispatch(EventList::REFILL_FINISHED);
}

void RefillEnergyManager::onTick() {
    if (_refillDates.empty())
        return;
    GameEventDispatcher::instance().dispatch(EventList::REFILL_TIMER, _refillDates.front());
    if (!_refillDates.empty() && System::instance().now() > _refillDates.front())
        grantFirstLife();
}

void RefillEnergyManager::grantFirstLife() {
    // Drop the entry before granting the life: granting saves, and a saved entry would pay again at the next start.
    _refillDates.erase(_refillDates.begin());
    _user.setEnergyWORefill(_user.energy() + 1);

    if (!_refillDates.empty() && _user.energy() < GlobalConfig::MAX_ENERGY) {
        announceNextLife();
        return;
    }
    _refillDates.clear();
    GameEventDispatcher::instance().dispatch(EventList::REFILL_FINISHED);
    LocalNotificationManager::instance().cancelAllNotifications();
    GameEventDispatcher::instance().dispatch(EventList::SAVE);
}

} // namespace zun
