/*
 * Schedules notifications, moves the host's clock and counts what is received.
 */
#include "platform/services/Notifications.h"
#include "support/EventLog.h"
#include "support/HostedTest.h"

using namespace platform;

namespace {

using SandboxNotifications = test::HostedTest;

TEST_F(SandboxNotifications, ComeOnceOrRepeatedlyUnlessReplacedOrCancelled) {
    auto& notifications = Singletons::require<Notifications>();
    const test::EventLog received(notifications, {Notifications::RECEIVED});
    // The next call uses the same id and so takes this one's place; nothing arrives at second 1.
    notifications.schedule(1, 1, "Game", "replaced");
    notifications.schedule(1, 3, "Game", "once");
    notifications.schedule(2, 1, "Game", "cancelled");
    notifications.cancel(2);
    notifications.scheduleRepeating(3, 2, "Game", "again");

    host.advance(1.5);
    EXPECT_EQ(received.types().size(), 0U);
    host.advance(5);
    // The clock stands at 6.5: the single one came at 3 and the repeating one at 2, 4 and 6.
    EXPECT_EQ(received.types().size(), 4U);
    EXPECT_TRUE(host.system().traced("once"));

    notifications.cancelAll();
    host.advance(5);
    EXPECT_EQ(received.types().size(), 4U);
}

} // namespace
