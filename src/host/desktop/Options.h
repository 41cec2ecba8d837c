#pragma once

#include "host/common/StandInDevice.h"
#include "host/graphics/Size.h"

#include <filesystem>
#include <span>

namespace host {

/// What the command line says about the device that the desktop stands in for.
struct Options {
    static constexpr std::string_view USAGE = R"(Usage: zun-cricket [options]

  --device KIND   stand in for android (the default), ios, kindle or desktop;
                  desktop has none of the online services
  --offline       play without a network
  --size WxH      the size of the window, such as 540x960
  --data-dir DIR  where the profile is kept (default: zun-cricket in
                  $XDG_DATA_HOME, or else in ~/.local/share)
  --sandbox-db FILE
                  where the stand-ins for the online services keep their state
                  (default: sandbox.db beside the profile); two installations
                  that name the same file share their accounts
  --help          print this and leave

The mouse is the finger, and Escape is the back key.
)";

    /// Throws std::invalid_argument with one line that says what is wrong.
    static Options parse(std::span<const std::string_view> arguments);

    /// The folder that was asked for, or the default one.
    std::filesystem::path dataFolder() const;

    DeviceKind device = DeviceKind::Android;
    bool online = true;
    std::optional<Size> size;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> sandboxDb;
    bool help = false;
};

} // namespace host
