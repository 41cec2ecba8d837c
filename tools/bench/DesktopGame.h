#pragma once

#include "host/desktop/DesktopHost.h"

namespace bench {

/// The game on the desktop host, started as the executable starts it, with somebody looking on between its frames.
class DesktopGame {
public:
    explicit DesktopGame(const std::filesystem::path& dataFolder);

    /// Runs in real time until the scene's first frame has been drawn and finished.
    void runUntilShowing(std::string_view sceneName);
    /// Lets that much game time pass faster than it would, by drawing only some of its frames.
    void hurryThrough(double seconds);

private:
    void runFrame();

    host::DesktopHost _host;
};

} // namespace bench
