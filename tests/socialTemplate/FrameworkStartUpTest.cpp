/*
 * Checks that launching the real game leaves the resource framework built and wired to the game's
 * event bus, and that the start-up command refuses incomplete messages. The first test reads the
 * trace for the order of the start-up, compares the shared instances and then sends a click
 * through the whole chain into a small machine. The second runs the command by hand after a launch
 * and judges it by the trace alone.
 */
#include "FrameworkTest.h"
#include "platform/core/Json.h"
#include "socialTemplate/resources/AccountCache.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "socialTemplate/stateMachine/StateMachineJSONParser.h"
#include "support/GameTest.h"
#include "zun/command/InitResourceManagerCommand.h"
#include "zun/event/GameEventDispatcher.h"

#include <algorithm>

using namespace platform;
using namespace socialTemplate;
using testing::ElementsAre;

namespace {

using FrameworkStartUp = test::GameTest;

/// The trace lines that contain one of the texts, in the order traced.
std::vector<std::string> linesWith(host::HeadlessHost& host, std::initializer_list<std::string_view> texts) {
    // A line that contains several of the texts is still taken once.
    std::vector<std::string> lines;
    for (const std::string& line : host.system().traceLines())
        if (std::ranges::any_of(texts, [&](std::string_view text) { return line.find(text) != std::string::npos; }))
            lines.push_back(line);
    return lines;
}

TEST_F(FrameworkStartUp, TheGameSetsUpTheWholeFrameworkOnTheBusBeforeTheTitle) {
    launchToTitle();
    ResourceManager& bank = ResourceManager::instance();
    zun::GameEventDispatcher& bus = zun::GameEventDispatcher::instance();

    // The match covers the whole list, so a second initialisation during the launch would fail
    // here too.
    EXPECT_THAT(linesWith(host(), {"Init Resource Manager", "resourceDescriptions"}),
                ElementsAre(testing::HasSubstr("Init Resource Manager with descriptions url: ./descriptions.json"),
                            testing::HasSubstr("Init Resource Manager, download complete "),
                            testing::MatchesRegex(".*Created [0-9]+ resourceDescriptions $")));
    EXPECT_EQ(bank.eventDispatcher(), &bus);
    EXPECT_EQ(bank.stateMachineManager(), &StateMachineManager::instance());
    ASSERT_NE(bank.gameActionDispatcher(), nullptr);
    EXPECT_TRUE(AccountCache::instance().isNewUser());

    // A click on the bus reaches the machines through the game-action dispatcher.
    const auto machine = StateMachineJSONParser::parseWithJSONObject(
        bank, test::json(R"({"initialState": "a", "states": {"a": {"transitions": [
            {"to": "b", "condition": {"action": "click", "target": "go*"}}]}, "b": {}}})"),
        "probe");
    StateMachineManager::instance().registerMachine(machine);
    StateMachineManager::instance().subscribe(machine);
    // The click names the machine by its uid, probe, and its name go has to satisfy the target go*
    // for the machine to move from a to b.
    bus.dispatch(InterfaceEvent(InterfaceEvent::OBJECT_CLICKED, "probe", "go"));
    EXPECT_EQ(machine->currentState()->name(), "b");
}

TEST_F(FrameworkStartUp, TheCommandCreatesNothingWithoutACallbackOrAnAddress) {
    launchToTitle();
    const Value callback = Value::callback([](const Value&) {});
    // In turn these lack the callback, lack the address, and carry an empty address.
    const Value messages[] = {Value::map({{"descriptionsUrl", "./descriptions.json"}}),
                              Value::map({{"callback", callback}}),
                              Value::map({{"callback", callback}, {"descriptionsUrl", ""}})};
    for (const Value& message : messages) {
        // The launch has already traced a successful start, and each round traces the same error,
        // so old lines would spoil both checks.
        host().system().clearTrace();
        create<zun::InitResourceManagerCommand>()->execute(message);
        // Gives a start that was wrongly accepted time to show up in the trace.
        host().advance(0.1);

        EXPECT_TRUE(host().system().traced("ERROR: Init Resource Manager can't be started. callback or url is empty. "))
            << toJson(message);
        EXPECT_FALSE(host().system().traced("Init Resource Manager with descriptions url"));
    }
}

} // namespace
