/*
 * Cuts the requested playtime into sittings, has workers play them and merges what they reached
 * into one report. Each sitting becomes one Monkey run, whose tally comes back as text. Results
 * are matched to sittings by index, so both lists must keep the same order. A sitting that crashes
 * turns the exit status into a failure and has its options printed.
 */
#include "playtest/monkey/MonkeyCommand.h"

#include "platform/core/FrameLoop.h"
#include "playtest/Arguments.h"
#include "playtest/Workers.h"
#include "playtest/monkey/Monkey.h"

#include <fmt/format.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace playtest {
namespace {

/// A long run is cut into sittings, so that each fault can be played again in a moment.
constexpr int SITTING_MINUTES = 15;
// These two limits keep the seeds within an int: the longest run has 66,667 sittings, so its last
// seed is at most 1,000,066,666.
constexpr int MAX_MINUTES = 1'000'000;
constexpr int MAX_SEED = 1'000'000'000;
constexpr std::string_view DEVICES[]{"android", "ios", "kindle", "desktop"};

struct Sitting {
    int seed;
    int minutes;
    std::string device;
};

host::DeviceKind deviceKindOf(std::string_view name) {
    const auto kind = host::parseDeviceKind(name);
    if (!kind)
        throw std::invalid_argument(fmt::format("--device takes one of {}", fmt::join(DEVICES, ", ")));
    return *kind;
}

std::vector<Sitting> readSittings(Arguments& arguments) {
    int seed = arguments.number("--seed", 0, MAX_SEED).value_or(1);
    const int minutes = arguments.number("--minutes", 1, MAX_MINUTES).value_or(SITTING_MINUTES);
    const auto device = arguments.text("--device");
    // A wrong name is refused before the first sitting starts.
    if (device)
        deviceKindOf(*device);

    std::vector<Sitting> sittings;
    // With --seed 7 and --minutes 40 this gives seeds 7, 8 and 9 with 15, 15 and 10 minutes.
    // Unless a device was named, seed % 4 picks desktop, android and ios for them.
    for (int left = minutes; left > 0; left -= SITTING_MINUTES, ++seed)
        sittings.push_back(
            {seed, std::min(left, SITTING_MINUTES), device.value_or(std::string(DEVICES[seed % std::size(DEVICES)]))});
    return sittings;
}

Tally play(const Sitting& sitting, bool talkative) {
    // The monkey is a temporary, destroyed at the end of this statement, so it is gone before the
    // leak check runs.
    Tally tally = Monkey(sitting.seed, deviceKindOf(sitting.device), talkative).play(sitting.minutes);
#ifdef __SANITIZE_ADDRESS__
    // A worker ends without the check that a program gets at its exit.
    if (__lsan_do_recoverable_leak_check() != 0)
        throw std::runtime_error("Memory was leaked.");
#endif
    return tally;
}

void printReport(const Tally& tally) {
    // under() returns a copy, so [] may insert a zero for a missing count without changing the
    // tally.
    const double minutes =
        static_cast<double>(tally.under(Heading::FRAMES)["played"]) * platform::FrameLoop::STEP_SECONDS / 60;
    fmt::print("minutes without a fault: {:.0f}\n", minutes);
    fmt::print("different levels entered: {}\n", tally.under(Heading::LEVELS).size());
    for (const std::string_view heading :
         {Heading::SCREENS, Heading::POPUPS, Heading::POWER_UPS, Heading::EVENTS, Heading::DEEDS, Heading::ERRORS}) {
        const Tally::Counts counts = tally.under(heading);
        fmt::print("{} ({}):\n", heading, counts.size());
        for (const auto& [thing, times] : counts)
            fmt::print("{:10}  {}\n", times, thing);
    }
    std::fflush(stdout);
}

} // namespace

int monkeyCommand(Arguments& arguments) {
    const std::vector<Sitting> sittings = readSittings(arguments);
    const bool talkative = arguments.flag("--verbose");
    const Workers workers(arguments);
    arguments.expectNoMore();

    const auto results = workers.run(static_cast<int>(sittings.size()),
                                     [&](int index) { return play(sittings[index], talkative).encode(); });
    Tally total;
    for (const JobResult& result : results)
        total.addEncoded(result.output);
    printReport(total);

    int status = EXIT_SUCCESS;
    for (std::size_t index = 0; index < sittings.size(); ++index) {
        if (results[index].crash.empty())
            continue;
        // As minutes is at most SITTING_MINUTES, readSittings turns these options back into this
        // one sitting.
        const auto& [seed, minutes, device] = sittings[index];
        fmt::print(stderr, "--seed {} --minutes {} --device {}: {}\n", seed, minutes, device, results[index].crash);
        status = EXIT_FAILURE;
    }
    return status;
}

} // namespace playtest
