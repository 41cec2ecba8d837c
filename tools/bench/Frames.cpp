/*
 * Measures how long the game's busiest frames take, set against a bare frame drawn in the same
 * window. Each run plays a headless game with its own seed, counts draw calls while the board
 * rests, then swaps two rainbows and times the frames until the board takes input again. The
 * samples gather over the runs and are turned into figures at the end.
 */
#include "bench/Frames.h"

#include "bench/BareFrame.h"
#include "bench/Measuring.h"
#include "host/graphics/Renderer.h"
#include "host/headless/LevelDriver.h"
#include "minigames/MinigameManager.h"
#include "minigames/match3/Match3.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace host;
using namespace platform;

namespace bench {
namespace {

/// Each has a seed of its own, and so its own cascades.
constexpr std::uint32_t RUNS = 5;
/// Long enough for the hint to show.
constexpr int FRAMES_AT_REST = 8 * FrameLoop::STEPS_PER_SECOND;
constexpr std::size_t MOST_FRAMES_TO_SETTLE = std::size_t{120} * FrameLoop::STEPS_PER_SECOND;
// Neighbours in row 4, columns 3 and 4, so that one swipe can swap them.
constexpr LevelDriver::Cell LEFT_RAINBOW{3, 4};
constexpr LevelDriver::Cell RIGHT_RAINBOW{4, 4};

// Files the board under the number of the busy level, so that entering that level loads it.
void putFullBoard(HeadlessHost& device) {
    auto board = device.package().read("assets/levels/level.xml");
    if (!board)
        throw std::runtime_error("No board assets/levels/level.xml");
    device.package().put(fmt::format("assets/levels/level_{}.xml", BUSY_LEVEL), std::move(*board));
}

class FrameBench {
public:
    void run(std::uint32_t seed) {
        HeadlessGame game({.screenWidth = SCREEN.width, .screenHeight = SCREEN.height, .seed = seed}, putFullBoard);
        game.waitForTitle();
        LevelDriver level(game);
        level.enter(BUSY_LEVEL);
        level.waitUntilSettled();
        rest();
        for (const auto [column, row] : {LEFT_RAINBOW, RIGHT_RAINBOW})
            level.minigame().engine().replaceBlock(level.board().block(column, row), "block-rainbow");
        // One untimed draw with each renderer, so that work done at the first sight of a texture
        // stays out of the samples.
        stepAndPaint();
        show(_renderer, _list);
        show(_bareRenderer, _bare);
        swapRainbows(level);
    }

    FrameFigures figures() const {
        note("  {} heavy frames: median {:.2f} ms, p95 {:.2f} ms, slowest {:.2f} ms; bare frame: p95 {:.2f} ms",
             _heavyFrames.count(), _heavyFrames.median(), _heavyFrames.percentile(95), _heavyFrames.highest(),
             _bareFrames.percentile(95));
        // The heavy frame is given as a multiple of the bare one, which evens out the speed of the
        // machine: 6 ms against 4 ms gives 1.5. At least one run must have come before.
        return {_steps.percentile(99), _heavyFrames.percentile(95) / _bareFrames.percentile(95), _restCalls.highest(),
                _heavyCalls.highest()};
    }

private:
    void rest() {
        for (int frame = 0; frame < FRAMES_AT_REST; ++frame) {
            stepAndPaint();
            _restCalls.add(drawCalls());
        }
    }

    void swapRainbows(const LevelDriver& level) {
        Stage& stage = Stage::instance();
        stage.touch(TouchPhase::Began, level.pointOf(LEFT_RAINBOW));
        stage.touch(TouchPhase::Moved, level.pointOf(RIGHT_RAINBOW));
        stage.touch(TouchPhase::Ended, level.pointOf(RIGHT_RAINBOW));
        // Input still being taken means that the swipe started nothing, and the loop below would
        // end without a sample.
        if (level.takesInput())
            throw std::runtime_error("the board did not take the swap of the rainbows");
        for (std::size_t frames = 0; !level.takesInput(); ++frames) {
            if (frames > MOST_FRAMES_TO_SETTLE)
                throw std::runtime_error("the board did not settle after the swap of the rainbows");
            // Heavy and bare frames take turns, so that both meet the same conditions and have the
            // same number of samples.
            timeHeavyFrame();
            timeBareFrame();
        }
    }

    void timeHeavyFrame() {
        const Stopwatch watch;
        stepAndPaint();
        // The watch runs on: this reading covers step and paint, the next one the whole frame
        // including them.
        _steps.add(watch.milliseconds());
        show(_renderer, _list);
        _heavyFrames.add(watch.milliseconds());
        _heavyCalls.add(drawCalls());
    }

    void timeBareFrame() {
        const Stopwatch watch;
        show(_bareRenderer, _bare);
        _bareFrames.add(watch.milliseconds());
    }

    void stepAndPaint() {
        FrameLoop::instance().step();
        Stage::instance().paint(_list);
    }

    void show(Renderer& renderer, const DrawList& list) {
        const Size pixels = _window.pixelSize();
        renderer.draw(list, SCREEN, {0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)});
        _window.present();
        // Waits for the drawing to be done, so that a stopwatch around show measures more than the
        // handing over of commands.
        Renderer::finish();
    }

    double drawCalls() const { return static_cast<double>(_list.batches().size()); }

    // The order matters: the window needs the video system and the renderers need the window, and
    // they are destroyed in reverse.
    VideoSystem _video{VideoSystem::Kind::Display};
    GlWindow _window{_video, "zun-bench", SCREEN};
    Renderer _renderer{_window};
    /// Its own, so that the bare frame does not push the game's sheets out.
    Renderer _bareRenderer{_window};
    DrawList _bare = bareFrame();
    DrawList _list;
    Samples _steps;
    Samples _heavyFrames;
    Samples _bareFrames;
    Samples _restCalls;
    Samples _heavyCalls;
};

} // namespace

FrameFigures measureFrames() {
    // One bench for all the seeds, so that the percentiles are taken over the frames of the five
    // runs together.
    FrameBench frames;
    for (std::uint32_t seed = 1; seed <= RUNS; ++seed)
        frames.run(seed);
    return frames.figures();
}

} // namespace bench
