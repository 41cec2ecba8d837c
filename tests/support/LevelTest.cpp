/*
 * Writes a drawn level and its goals into a level file, boots the game with that file in its
 * package and plays it through `level`. start() runs through enter(), and enter() through
 * launchWithLevelFile(), so `level` is null until one of them has been called.
 */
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
    // Replaces the whole global list before the level is entered, so an empty `boosters` clears
    // it.
    zun::GlobalConfig::activeBoosters() = boosters;
    level->enter(levelIndex);
}

void LevelTest::launchWithLevelFile(std::string xml) {
    level.reset();
    launchToTitle([path = fmt::format("assets/levels/level_{}.xml", levelIndex),
                   xml = std::move(xml)](host::HeadlessHost& device) { device.package().put(path, xml); });
    level = std::make_unique<host::LevelDriver>(*game);
}

Rows LevelTest::quietBoard(const Rows& drawing) {
    Rows board{"oygpoyg", "gpoygpo", "oygpoyg", "gpoygpo", "oygpoyg", "gpoygpo", "oygpoyg"};
    // quietBoard({"rr.r"}) makes the first row "rrgroyg". Short or missing rows keep the pattern,
    // and at() throws for a mark beyond the seven by seven cells.
    for (std::size_t row = 0; row < drawing.size(); ++row)
        for (std::size_t column = 0; column < drawing[row].size(); ++column)
            if (drawing[row][column] != '.')
                board.at(row).at(column) = drawing[row][column];
    return board;
}

void LevelTest::feed(std::string_view marks) {
    auto& stack = hub().logicManager().blocksToInject();
    // Each mark goes to the front: feed("opy") leaves y, p, o, with the first mark at the back.
    for (const char mark : marks)
        stack.emplace(stack.begin(), host::BoardInspector::typeIdOf(mark));
}

} // namespace test
