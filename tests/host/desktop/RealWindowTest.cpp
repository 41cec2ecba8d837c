#include "host/common/Files.h"
#include "host/common/TemporaryFolder.h"
#include "host/headless/Camera.h"
#include "host/headless/HeadlessGame.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

using namespace platform;
using namespace std::chrono_literals;
using namespace zun;

namespace {

namespace fs = std::filesystem;

/// The window fills the screen, and a pixel is a unit of the stage.
constexpr std::string_view SCREEN = "768x1024";
constexpr int PATCH_RADIUS = 20;
constexpr int COLOUR_TOLERANCE = 8;
/// Only a failing test waits for this long.
constexpr auto PATIENCE = 4min;

/// A program that ends with the test at the latest. Its standard output goes to a file.
class Program {
public:
    Program(std::vector<std::string> words, fs::path output) : _output(std::move(output)) {
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        _process = fork();
        if (_process < 0)
            throw std::runtime_error("No process could be started.");
        if (_process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(open(_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR), STDOUT_FILENO);
            execvp(arguments[0], arguments.data());
            _exit(EXIT_FAILURE);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { stop(); }

    std::string output() const { return host::readFile(_output).value_or(""); }
    bool isRunning() { return !reap(WNOHANG); }
    /// Waits for its end.
    bool succeeds() { return reap(0) && _status == EXIT_SUCCESS; }
    /// Asks it to end, and tells whether it did so in good order.
    bool stop() {
        if (isRunning())
            kill(_process, SIGTERM);
        return succeeds();
    }

private:
    bool reap(int options) {
        if (int status = 0; !_status && waitpid(_process, &status, options) == _process)
            _status = status;
        return _status.has_value();
    }

    fs::path _output;
    pid_t _process;
    std::optional<int> _status;
};

/// Waits for as long as the program runs.
bool eventually(Program& program, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!condition()) {
        if (!program.isRunning() || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

/// The X server's picture, from the XWD file in which it keeps it.
class ScreenDump {
public:
    explicit ScreenDump(const fs::path& file) : _bytes(bytesOf(file)) {}

    Color pixel(int x, int y) const {
        const std::size_t pixels = field(HEADER_SIZE) + field(COLOUR_COUNT) * BYTES_PER_COLOUR;
        return word(pixels + y * field(BYTES_PER_LINE) + x * sizeof(Color)) & WHITE;
    }

private:
    static std::string bytesOf(const fs::path& file) {
        auto bytes = host::readFile(file);
        if (!bytes)
            throw std::runtime_error("No screen dump at " + file.string());
        return std::move(*bytes);
    }

    enum Field { HEADER_SIZE = 0, BYTES_PER_LINE = 12, COLOUR_COUNT = 19 };
    static constexpr std::size_t BYTES_PER_COLOUR = 12;

    std::size_t field(Field index) const { return ntohl(word(index * sizeof(std::uint32_t))); }
    std::uint32_t word(std::size_t offset) const {
        std::uint32_t value = 0;
        std::memcpy(&value, &_bytes.at(offset), sizeof value);
        return value;
    }

    std::string _bytes;
};

bool areAlike(Color a, Color b) {
    return std::ranges::all_of(std::array{0, 8, 16}, [=](int shift) {
        return std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) <= COLOUR_TOLERANCE;
    });
}

/// A spot of the screen, and how the game looks when it can be clicked.
struct Landmark {
    int x;
    int y;
    host::Screenshot picture;

    bool isOn(const ScreenDump& screen) const {
        for (int row = y - PATCH_RADIUS; row <= y + PATCH_RADIUS; ++row)
            for (int column = x - PATCH_RADIUS; column <= x + PATCH_RADIUS; ++column)
                if (!areAlike(screen.pixel(column, row), picture.pixel(column, row)))
                    return false;
        return true;
    }
};

/// Walks the way without a window first, so that the test holds no position and no colour of the art.
/// The last landmark is in the level.
std::vector<Landmark> rehearse() {
    host::HeadlessGame game({.device = host::DeviceKind::Desktop});
    std::vector<Landmark> landmarks;
    const auto note = [&](const host::Driver& driver, std::string_view path) {
        const Point middle = driver.get(path)->boundsIn(nullptr).centre();
        landmarks.push_back({static_cast<int>(middle.x), static_cast<int>(middle.y), game.host().screenshot()});
    };
    const auto noteAndTap = [&](const host::Driver& driver, std::string_view path) {
        note(driver, path);
        driver.tapAt({static_cast<double>(landmarks.back().x), static_cast<double>(landmarks.back().y)});
    };

    game.waitForTitle();
    noteAndTap(game.driver(), "startButton");
    noteAndTap(game.waitForPopup(PopupNames::FACEBOOK_CONNECT_POPUP), "closeButton");
    game.host().advance(5);
    noteAndTap(game.driver(), "level_1/button");
    noteAndTap(game.waitForPopup(PopupNames::START_GAME_POPUP), "okButton");
    game.waitForScene(SceneNames::MINIGAME_SCENE);
    game.host().advance(10);
    note(game.driver(), "tutorialTextBox");
    return landmarks;
}

TEST(RealWindow, TheMouseLeadsFromTheTitleIntoTheFirstLevel) {
    const std::vector<Landmark> landmarks = rehearse();
    const host::TemporaryFolder folder;
    const fs::path& home = folder.path();

    Program server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x24", SCREEN), "-fbdir", home,
                    "-nocursor", "-noreset", "-nolisten", "tcp"},
                   home / "display");
    ASSERT_TRUE(eventually(server, [&] { return server.output().ends_with('\n'); })) << "Xvfb did not start.";
    const std::string display = fmt::format("DISPLAY=:{}", std::stoi(server.output()));
    // On a bare system the leak checker's halt of the graphics driver's threads at the exit can crash the checker
    // itself. Leaks are looked for where the game runs without a window, and in the renderer's own tests.
    Program game({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                  ZUN_EXECUTABLE, "--device", "desktop", "--size", std::string(SCREEN), "--data-dir", home},
                 home / "log");

    // Clicking whatever is in view needs no timing: a click that came too early is simply made again.
    const auto clickOnward = [&] {
        const ScreenDump screen(home / "Xvfb_screen0");
        const auto seen = std::ranges::find_if(landmarks, [&](const Landmark& spot) { return spot.isOn(screen); });
        if (seen < landmarks.end() - 1) {
            // The mouse moves off again, since a plate glows under it.
            Program mouse({"env", display, "xdotool", "mousemove", std::to_string(seen->x), std::to_string(seen->y),
                           "click", "1", "mousemove", "0", "0"},
                          home / "mouse");
            if (!mouse.succeeds())
                throw std::runtime_error("xdotool failed.");
        }
        return seen == landmarks.end() - 1;
    };
    ASSERT_TRUE(eventually(game, clickOnward)) << game.output();

    EXPECT_THAT(game.output(), testing::HasSubstr("Start levelXML: level_0"));
    EXPECT_THAT(game.output(), testing::Not(testing::HasSubstr("ERROR")));
    EXPECT_TRUE(game.stop());
    EXPECT_TRUE(fs::exists(home / "zunMobile.json"));
}

} // namespace
