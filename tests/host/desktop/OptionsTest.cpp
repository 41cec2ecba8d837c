/*
 * Checks how the desktop's command line becomes Options, and that a bad argument throws an error
 * which names the option concerned.
 */
#include "host/desktop/Options.h"

#include <gmock/gmock.h>

namespace {

using host::Options;
using Arguments = std::vector<std::string_view>;

TEST(Options, SayWhichDeviceTheDesktopStandsInFor) {
    // "--offline" takes no value, so the word after it must be read as the next option.
    const auto options = Options::parse(Arguments{"--device", "kindle", "--offline", "--size", "540x960", "--data-dir",
                                                  "here", "--sandbox-db", "shared.db"});

    EXPECT_EQ(options.device, host::DeviceKind::Kindle);
    EXPECT_FALSE(options.online);
    EXPECT_EQ(options.size, (host::Size{540, 960}));
    EXPECT_EQ(options.dataFolder(), "here");
    EXPECT_EQ(options.sandboxDb, "shared.db");
}

TEST(Options, ABadOneIsNamedInTheError) {
    // The sizes fail in different ways: a missing height, a third part, a zero, a negative number
    // and one too large for an int.
    const std::vector<Arguments> cases{
        {"--fast"},          {"--device"},           {"--device", "pager"},
        {"--size", "540"},   {"--size", "540x"},     {"--size", "540x960x2"},
        {"--size", "0x960"}, {"--size", "-540x960"}, {"--size", "99999999999x960"},
        {"--data-dir", ""},
    };
    for (const auto& arguments : cases) {
        // The message must hold the option's name even where its value is at fault. The last word
        // is printed on failure to tell the cases apart.
        EXPECT_THAT([&] { Options::parse(arguments); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(std::string(arguments.front()))))
            << arguments.back();
    }
}

} // namespace
