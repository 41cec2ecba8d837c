/*
 * Picks a command by the first argument and runs it with the rest. COMMANDS serves both the lookup
 * and the usage text, so a new command needs just a row there. The command's return value becomes
 * the exit status, and an exception that leaves it is printed as one line and ends in failure.
 */
#include "playtest/Arguments.h"
#include "playtest/LevelCommands.h"
#include "playtest/monkey/MonkeyCommand.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

using namespace playtest;

struct Command {
    std::string_view name;
    int (*run)(Arguments&);
    std::string_view usage;
};

// The names must differ, as the lookup stops at the first match. A usage text starts with the
// options, because printUsage() puts the name before it.
constexpr Command COMMANDS[]{
    {"levels", LevelCommands::levels, R"([--runs N] [--seed S] [--only INDEX] [--boosters] [--powerups] [--each]
    Has the bot play every level N times (100), with the seeds from S (1) on, and prints a line of CSV for
    each level, or with --each for each run. A stall or a crash is reported with its seed.)"},
    {"seeds", LevelCommands::seeds, R"([--runs N] [--seed S] [--only INDEX]
    Plays in the same way, and prints the seed of each level's quickest win.)"},
    {"boards", LevelCommands::boards, R"([--out DIR] [--only INDEX]
    Saves a picture of each level as it begins.)"},
    {"monkey", monkeyCommand, R"([--seed S] [--minutes M] [--device android|ios|kindle|desktop] [--verbose]
    Plays and mistreats the whole game for M minutes of game time (15), in sittings of 15 with the seeds from
    S (1) on and the devices in turn, and reports what it reached. A crash, a dead end, an impossible balance
    or lost progress is reported with the options that play it again; --verbose prints each deed
    and saves a picture of the fault as monkey.png.)"},
};

void printUsage(std::ostream& out) {
    out << "Usage: zun-playtest COMMAND [options] [--jobs N]\n\n"
           "Plays the game without a window, on N cores (all). Levels are counted from 0.\n";
    for (const Command& command : COMMANDS)
        out << '\n' << command.name << ' ' << command.usage << '\n';
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    // Without an argument no command matches, so the usage goes to the error stream and the status
    // is a failure. Asked for with --help, the same text is regular output and a success.
    if (command == std::end(COMMANDS)) {
        printUsage(name == "--help" ? std::cout : std::cerr);
        return name == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    try {
        // A command was found, so there are at least two arguments and argv + 2 is at most the
        // end. For "levels --runs 5" the command gets "--runs" and "5"; for "levels" alone it gets
        // an empty range.
        Arguments arguments({argv + 2, argv + argc});
        return command->run(arguments);
    } catch (const std::exception& error) {
        std::cerr << "zun-playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
