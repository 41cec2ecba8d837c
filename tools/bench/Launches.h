#pragma once

#include <filesystem>

namespace bench {

/// With this option and a data folder, zun-bench is the game that measureTitleRatio() launches. The executable itself
/// has no way to tell another process that its title is up.
inline constexpr std::string_view STOP_AT_TITLE = "--stop-at-title";

/// Starts the game on the desktop host and stops the process once the title is on the screen and takes touches.
void stopAtTitle(const std::filesystem::path& dataFolder);

/// Launches a bare window and the game in turn, each as a new process and the game with a new profile, and compares
/// the medians of the times to their finished pictures.
double measureTitleRatio();

/// The share of one core that zun-cricket takes, with its music playing, once its title has come to rest.
double measureIdlePercent();

} // namespace bench
