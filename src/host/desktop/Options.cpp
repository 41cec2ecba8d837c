/*
 * Reads the command line from left to right, so the last value of a repeated option wins, and
 * throws at the first argument it cannot use. The default profile folder is looked up only when
 * dataFolder is called without a folder given.
 */
#include "host/desktop/Options.h"

#include <fmt/format.h>

#include <cstdlib>

namespace host {
namespace {

namespace fs = std::filesystem;

DeviceKind deviceFrom(std::string_view text) {
    if (const auto kind = parseDeviceKind(text))
        return *kind;
    throw std::invalid_argument(fmt::format("--device takes android, ios, kindle or desktop, not \"{}\"", text));
}

/// The XDG rules have a relative path count as unset.
std::optional<fs::path> folderInVariable(const char* name) {
    const char* value = std::getenv(name);
    // Null is tested first, since no path can be built from it. An empty value makes a relative
    // path, so it counts as unset too.
    return value && fs::path(value).is_absolute() ? std::optional<fs::path>(value) : std::nullopt;
}

// Takes the first of the two variables that holds an absolute path, and throws when neither does.
fs::path dataHome() {
    if (const auto folder = folderInVariable("XDG_DATA_HOME"))
        return *folder;
    if (const auto home = folderInVariable("HOME"))
        return *home / ".local" / "share";
    throw std::runtime_error("there is no home folder to keep the profile in: name one with --data-dir");
}

} // namespace

Options Options::parse(std::span<const std::string_view> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // Takes the argument after the option and steps past it, so a branch must call it just
        // once: after "--size 540x960" the loop goes on behind 540x960.
        const auto value = [&] {
            if (next == arguments.end() || next->empty())
                throw std::invalid_argument(fmt::format("{} needs a value", option));
            return *next++;
        };
        if (option == "--device")
            options.device = deviceFrom(value());
        else if (option == "--offline")
            options.online = false;
        else if (option == "--size")
            options.size = Size::parse(value());
        else if (option == "--data-dir")
            options.dataDir = value();
        else if (option == "--sandbox-db")
            options.sandboxDb = value();
        else if (option == "--help")
            options.help = true;
        else
            throw std::invalid_argument(fmt::format("unknown option \"{}\" (--help lists them)", option));
    }
    return options;
}

fs::path Options::dataFolder() const {
    return dataDir ? *dataDir : dataHome() / "zun-cricket";
}

} // namespace host
