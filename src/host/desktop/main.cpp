/*
 * Runs the program: it reads the options, then either prints the usage or builds the host,
 * launches the game and runs the host, in that order. A standard exception on the way becomes a
 * message and a failure code.
 */
#include "zun/Main.h"
#include "host/desktop/DesktopHost.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    try {
        const auto options = host::Options::parse(std::vector<std::string_view>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << host::Options::USAGE;
            return EXIT_SUCCESS;
        }
        host::DesktopHost desktop(options);
        zun::Main::launch();
        desktop.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "zun-cricket: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
