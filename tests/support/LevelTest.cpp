#include "support/LevelTest.h"

#include "zun/config/GlobalConfig.h"

#include <fmt/format.h>

namespace test {
namespace {

std::string objectivesXml(const std::vector<Goal>& goals) {
    std::string xml;
    for (const Goal& goal : goals)
        xml += fmt::format(R"(<objective objectiveType="{}" type="{}" assetId="{}" value="{}"/>)", goal.kind, goal.type,
                           goal.icon, goal.count);
    return "<objectives>" + xml + "</objectives>";
}

} // namespace

void LevelTest::start(const TextLevel& drawn, const Goals& goals) {
    enter(drawn, goals);
    level->waitUntilSettled();
}

void LevelTest::enter(const TextLevel& drawn, const Goals& goals) {
    TextLevel complete = drawn;
    complete.extraXml += objectivesXml(goals);
    launchWithLevelFile(complete.toXml());
    zun::GlobalConfig::activeBoosters() = boosters;
    level->enter(levelIndex);
}

void LevelTest::launchWithLevelFile(std::string xml) {
    level.reset();
    launchToTitle([path = fmt::format("assets/levels/level_{}.xml", levelIndex),
                   xml = std::move(xml)](host::HeadlessHost& device) { device.package().put(path, xml); });
    level.emplace(*game);
}

void LevelTest::feed(std::string_view marks) {
    auto& stack = hub().logicManager().blocksToInject();
    for (const char mark : marks)
        stack.emplace(stack.begin(), host::BoardInspector::typeIdOf(mark));
}

} // namespace test
