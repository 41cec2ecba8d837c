/*
 * Checks the message that the dispatcher builds for a command, by logging the event and comparing
 * its data as JSON.
 */
#include "zun/event/GameEventDispatcher.h"

#include "platform/core/Json.h"
#include "support/EventLog.h"
#include "support/HostedTest.h"

using namespace platform;
using namespace zun;

namespace {

class CommandMessage : public test::HostedTest {
protected:
    std::string lastMessage() const { return toJson(log.lastData(GameEventDispatcher::UPDATE_GAME_MANAGER)); }

    GameEventDispatcher& bus = GameEventDispatcher::instance();
    // Declared after bus because its initializer uses it; members are initialized in the order of
    // declaration.
    test::EventLog log{bus, {GameEventDispatcher::UPDATE_GAME_MANAGER}};
};

TEST_F(CommandMessage, TheCallersKeysWinOverTheCommandsName) {
    bus.execute("first");
    EXPECT_EQ(lastMessage(), R"({"action":"executeCommand","command":"first"})");
    bus.execute("first", Value::map({{"command", "second"}, {"hc", 1}}));
    EXPECT_EQ(lastMessage(), R"({"action":"executeCommand","command":"second","hc":1})");
}

TEST_F(CommandMessage, AShortcutLeavesItsKeysInTheCallersData) {
    const auto data = Value::map({{"levelNum", 3}});
    bus.executeChangeSceneCommand({}, {}, data);
    // The command writes into the caller's own map, even through a const handle, and absent
    // arguments become null. Whoever reuses such a map passes these keys on.
    EXPECT_EQ(toJson(data), R"({"levelNum":3,"sceneName":null,"additionalScenesToPreload":null})");
}

} // namespace
