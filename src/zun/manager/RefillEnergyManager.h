#pragma once

#include "platform/core/Timer.h"

#include <vector>

namespace zun {

class UserModel;

/// Gives spent lives back, each half an hour after the one before it, also for the time that the game was closed.
/// It ticks from its creation on, and reports the next moment on the bus while a life is on its way.
class RefillEnergyManager : public virtual platform::Object {
public:
    /// In milliseconds.
    static constexpr double REFILL_TIME = 30 * 60 * 1000;

    explicit RefillEnergyManager(UserModel& user);

    void addRefill();
    /// Drops the refill that lies furthest in the future.
    void removeRefill();

    /// When the missing lives come back, in milliseconds since 1970, earliest first.
    const std::vector<double>& refillDates() const { return _refillDates; }
    void setRefillDates(std::vector<double> dates) { _refillDates = std::move(dates); }

private:
    void onTick();
    void grantFirstLife();

    UserModel& _user;
    std::vector<double> _refillDates;
    platform::Timer _timer;
};

} // namespace zun
