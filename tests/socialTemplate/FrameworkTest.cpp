/*
 * Builds the framework for the tests of this folder through the game's own start-up command, fed
 * with a descriptions file made from text. The fixture then offers short ways to grant rewards,
 * add items, run machines and click, all working on the shared managers, so start() has to come
 * first. Events that a test asks to overhear are turned into short lines and gathered in one list,
 * which lets a test compare their order.
 */
#include "FrameworkTest.h"

#include "platform/core/Json.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "socialTemplate/stateMachine/StateMachineJSONParser.h"
#include "socialTemplate/stateMachine/gameActionsComponents/GameActionDispatcher.h"
#include "zun/command/InitResourceManagerCommand.h"
#include "zun/event/GameEventDispatcher.h"

#include <fmt/format.h>

using namespace platform;
using namespace socialTemplate;

namespace test {
namespace {

// Has no enclosing brackets, because start() joins it with a test's own entries. Without the
// Collectible behavior, sword is held as separate instances with uids such as sword_1.
constexpr std::string_view BASIC_ENTRIES = R"(
    {"typeId": "gold", "typeAliasId": ["money"], "behavior_list": {"Collectible": true, "Currency": true}},
    {"typeId": "gems", "behavior_list": {"Collectible": true}},
    {"typeId": "bread", "behavior_list": {"Collectible": true}},
    {"typeId": "sword"})";

std::string summaryOf(const Event& event) {
    // A resource event gives its reports alone, without its type: a loss of 3 gold that leaves 1
    // reads "gold -3=1", and a batch is joined by commas into one line.
    if (const auto* resource = dynamic_cast<const ResourceEvent*>(&event)) {
        std::vector<std::string> reports;
        for (const auto& report : resource->reports)
            reports.push_back(fmt::format("{} {:+}={}", report.resourceTypeId, report.amount, report.currentAmount));
        return fmt::to_string(fmt::join(reports, ", "));
    }
    std::vector words{event.type()};
    if (const auto* notice = dynamic_cast<const InterfaceEvent*>(&event))
        words.insert(words.end(), {notice->parameter, notice->additionalParameter});
    if (const auto* step = dynamic_cast<const StateMachineEvent*>(&event))
        words.insert(words.end(), {step->transition ? step->transition->name() : "", step->lastState.value_or("")});
    // Unset parameters, transition names and states would otherwise leave stray spaces between the
    // words.
    std::erase(words, "");
    return fmt::to_string(fmt::join(words, " "));
}

} // namespace

void startFramework(host::HeadlessHost& host, std::string_view descriptions) {
    host.package().put("fixture.json", std::string(descriptions));
    // The callback writes to this local by reference, so it has to run during the advance below.
    bool calledBack = false;
    const auto command = create<zun::InitResourceManagerCommand>();
    command->execute(Value::map({{"descriptionsUrl", "fixture.json"},
                                 {"callback", Value::callback([&](const Value&) { calledBack = true; })}}));
    // A twentieth of a second, so that the clock stands on a whole millisecond.
    host.advance(0.05);
    EXPECT_TRUE(calledBack) << "The descriptions of this test are not valid JSON.";
}

void FrameworkTest::start(std::string_view entries) {
    // The comma is added just when entries follow, since a trailing one would make the JSON
    // invalid.
    startFramework(host, fmt::format("[{}{}{}]", BASIC_ENTRIES, entries.empty() ? "" : ",", entries));
}

EventDispatcher& FrameworkTest::bus() {
    return zun::GameEventDispatcher::instance();
}

const ResourceDescription& FrameworkTest::described(std::string_view typeId) {
    const auto* description = bank().getResourceDescriptionByTypeId(typeId);
    // The result is a reference, so an unknown type has to end the test here with its name.
    if (!description)
        throw std::logic_error(fmt::format("No description of {}.", typeId));
    return *description;
}

void FrameworkTest::give(std::string_view target, double amount) {
    // The target may also be a machine's variable, written like $glow_Aura.useCount*.
    const TypeValueList reward({Value::map({{"typeId", target}, {"value", amount}})});
    bank().addReward(&reward);
}

ResourceItemPtr FrameworkTest::addItem(std::string_view typeId) {
    return bank().addResourceItemByDesc(described(typeId));
}

StateMachinePtr FrameworkTest::runMachine(std::string_view description, std::string_view uid) {
    const auto machine = StateMachineJSONParser::parseWithJSONObject(bank(), json(description), uid);
    machines().registerMachine(machine);
    machines().subscribe(machine);
    return machine;
}

void FrameworkTest::click(std::string_view machineUid, std::string_view name) {
    bus().dispatch(InterfaceEvent(InterfaceEvent::OBJECT_CLICKED, machineUid, name));
}

void FrameworkTest::tickAfter(double seconds) {
    host.advance(seconds);
    // Time has to pass first, so that the tick sees the new time.
    bank().gameActionDispatcher()->forceTimerTick();
}

void FrameworkTest::overhear(EventDispatcher& dispatcher, std::initializer_list<std::string_view> types) {
    // Lines from several dispatchers land in the same list, in the order in which the events
    // arrive.
    for (const std::string_view type : types)
        dispatcher.addListener(type, this, [this](const Event& event) { heard.push_back(summaryOf(event)); });
}

} // namespace test
