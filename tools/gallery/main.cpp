/*
 * Takes a folder and a screen size from the command line, walks the whole tour, and saves a
 * picture of each sight as it is shown. Every chapter gets a visit of its own, so one that throws
 * loses only its remaining sights. The program succeeds only when all chapters came to their end.
 */
#include "gallery/Tour.h"
#include "host/headless/Camera.h"

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>

namespace {

constexpr std::string_view USAGE = R"(Usage: zun-gallery DIR [--size WxH]

Writes a PNG of every screen, popup, region of the map and power-up into DIR.

  --size WxH   the size of the screen (default: 768x1024)
)";

struct Request {
    std::filesystem::path folder;
    host::Size screen{768, 1024};
};

/// Nothing when the arguments do not fit the usage.
std::optional<Request> parse(std::span<char*> arguments) {
    Request request;
    // A --size that comes last has no value to take; it falls through to the folder's test, which
    // refuses the dash, and so ends in the usage. A second folder is refused too.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        if (argument == "--size" && next != arguments.end())
            request.screen = host::Size::parse(*next++);
        else if (request.folder.empty() && !argument.starts_with('-'))
            request.folder = argument;
        else
            return std::nullopt;
    }
    return request.folder.empty() ? std::nullopt : std::optional(request);
}

/// A chapter that fails says why, and does not keep the others from being seen.
bool photograph(const gallery::Chapter& chapter, const Request& request) {
    try {
        gallery::Visit visit(request.screen, [&](std::string_view sightName, host::HeadlessHost& host) {
            const auto file = request.folder / fmt::format("{}.png", sightName);
            host.screenshot().save(file);
            // Flushed at each line, so that the list is up to date even if a later sight brings
            // the program down.
            std::cout << file.string() << std::endl;
        });
        chapter.walk(visit);
        return true;
    } catch (const std::exception& error) {
        std::cerr << "zun-gallery: " << chapter.name << ": " << error.what() << '\n';
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto request = parse({argv + 1, argv + argc});
        if (!request) {
            std::cerr << USAGE;
            return EXIT_FAILURE;
        }
        std::filesystem::create_directories(request->folder);
        // A failed chapter clears this, but the loop does not look at it, so the rest are still
        // walked.
        bool complete = true;
        for (const gallery::Chapter& chapter : gallery::wholeTour())
            complete &= photograph(chapter, *request);
        return complete ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "zun-gallery: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
