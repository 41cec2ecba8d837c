#include "support/EventLog.h"
#include "support/GameTest.h"
#include "support/RecordingNotifications.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;
using namespace zun;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

constexpr double MINUTE_SECONDS = 60;
// Added straight to the system clock's time, whereas restarts are given seconds.
constexpr double HALF_HOUR = RefillEnergyManager::REFILL_TIME;

class Lives : public test::GameTest {
protected:
    void SetUp() override {
        launchToTitle([this](host::HeadlessHost&) { Singletons::install<Notifications>(notifications); });
    }

    void spend(int lives) {
        for (int i = 0; i < lives; ++i)
            user().setEnergy(user().energy() - 1);
    }

    std::shared_ptr<test::RecordingNotifications> notifications = create<test::RecordingNotifications>();
};

TEST_F(Lives, OneThatCameBackWhileTheGameWasClosedIsGrantedOnce) {
    spend(2);

    // Two of five lives are missing. After 31 minutes the first date has passed and the second has
    // not, so 3 becomes 4.
    restartToTitle(31 * MINUTE_SECONDS);
    host().advance(2);
    EXPECT_EQ(user().energy(), 4);

    restartToTitle();
    host().advance(2);
    EXPECT_EQ(user().energy(), 4);
}

TEST_F(Lives, QueueUpHalfAnHourApartAndAGiftTakesTheLastOffTheQueue) {
    const double now = host().system().now();
    spend(3);
    EXPECT_THAT(user().refillManager().refillDates(),
                ElementsAre(now + HALF_HOUR, now + 2 * HALF_HOUR, now + 3 * HALF_HOUR));

    // Going from 2 to 3 drops the latest date, and the two earlier ones keep their times.
    user().setEnergy(3);
    EXPECT_THAT(user().refillManager().refillDates(), ElementsAre(now + HALF_HOUR, now + 2 * HALF_HOUR));
    EXPECT_EQ(storedProfile()["refillDates"].size(), 2u);
}

TEST_F(Lives, CatchUpOneOnEachTickAndEndTheCountdownWhenFull) {
    const double firstDue = host().system().now() + HALF_HOUR;
    spend(3);
    // Created after the spending, so that it counts just the events of the catching up.
    test::EventLog bus(GameEventDispatcher::instance(), {EventList::REFILL_TIMER, EventList::REFILL_FINISHED});
    // All three dates are now in the past, the last of them by three half hours.
    host().system().setNow(firstDue + 5 * HALF_HOUR);

    host().advance(0.25);
    EXPECT_EQ(user().energy(), 3);
    // The timer event carries the date of the life just granted, not the current time.
    EXPECT_EQ(bus.lastData(EventList::REFILL_TIMER), Value(firstDue));

    host().advance(2);
    EXPECT_EQ(storedProfile()["energy"], Value(5));
    EXPECT_EQ(storedProfile()["refillDates"].size(), 0u);
    EXPECT_EQ(bus.count(EventList::REFILL_TIMER), 3);
    EXPECT_EQ(bus.count(EventList::REFILL_FINISHED), 1);
    EXPECT_THAT(notifications->pending, IsEmpty());
}

TEST_F(Lives, AreAnnouncedOnlyWhileMissingAndAllowed) {
    spend(1);
    // The second number is the half hour in seconds.
    EXPECT_THAT(notifications->pending, ElementsAre(Pair(666, 1800)));
    // Energy stops at 5, and with no life missing the pending notice is withdrawn.
    user().setEnergy(6);
    EXPECT_EQ(user().energy(), 5);
    EXPECT_THAT(notifications->pending, IsEmpty());

    spend(1);
    restartToTitle();
    EXPECT_THAT(notifications->pending, IsEmpty());

    user().setEnergy(5);
    user().setNotificationStatus(false);
    spend(1);
    EXPECT_THAT(notifications->pending, IsEmpty());
}

} // namespace
