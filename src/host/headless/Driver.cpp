/*
 * Finds objects by name and touches them, stepping the host so that the game can respond. Lookups
 * start from visibleObjects(), which walks the tree anew on each call. A tap on an object gets its
 * place from touchPointOf(), which asks the stage's hit test, and then goes through tapAt() to
 * drag(), where touches are sent. waitUntil() steps the same host until a condition holds.
 */
#include "host/headless/Driver.h"

#include "platform/core/FrameLoop.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <fmt/format.h>

#include <ranges>

namespace host {

using namespace platform;

namespace {

/// Where a finger tries across an object's width and height, the middle first.
constexpr std::array TOUCH_SPOTS{0.5, 0.3, 0.7, 0.1, 0.9};

// Children come before their parent and the last child first: a sprite A with children B and C
// gives C, B, A. A hidden object takes all that is inside it out of the list.
void collectVisible(const DisplayObjectPtr& object, std::vector<DisplayObjectPtr>& visible) {
    if (!object->visible())
        return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(object.get()))
        for (const auto& child : sprite->children() | std::views::reverse)
            collectVisible(child, visible);
    visible.push_back(object);
}

// The object counts as within itself. A null object, as when a touch hits nothing, is within
// nothing.
bool isWithin(const DisplayObject* object, const DisplayObject& ancestor) {
    while (object && object != &ancestor)
        object = object->parent();
    return object != nullptr;
}

std::string pathOf(const DisplayObject* object) {
    std::string path;
    for (; object; object = object->parent())
        if (!object->name().empty())
            path = "/" + object->name() + path;
    return path.empty() ? "an object without a name" : path;
}

} // namespace

Driver::Driver(HeadlessHost& host, DisplayObjectPtr scope) : _host(host), _scope(std::move(scope)) {}

// Each object that fits the first name is tried in turn: for "okButton/label", an okButton without
// a label does not end the search. Without a slash, substr takes the whole path as the name.
DisplayObjectPtr Driver::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& object : visibleObjects()) {
        if (object->name() != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return object;
        if (auto inner = Driver(_host, object).find(path.substr(slash + 1)))
            return inner;
    }
    return nullptr;
}

DisplayObjectPtr Driver::get(std::string_view path) const {
    auto object = find(path);
    if (!object)
        throw std::runtime_error(fmt::format("Nothing named \"{}\" is to be seen.", path));
    return object;
}

std::vector<DisplayObjectPtr> Driver::visibleObjects() const {
    std::vector<DisplayObjectPtr> visible;
    collectVisible(_scope ? _scope : shared(&Stage::instance()), visible);
    return visible;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (const auto& field : all<TextField>())
        texts.push_back(field->text());
    return texts;
}

std::string Driver::textOf(std::string_view path) const {
    const auto found = inside(path).texts();
    if (found.empty())
        throw std::runtime_error(fmt::format("\"{}\" shows no text.", path));
    return found.front();
}

std::optional<Point> Driver::touchPointOf(const DisplayObject& object) {
    Stage& stage = Stage::instance();
    const Rect screen{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    // Clipping to the screen keeps the spots where a finger can reach, even if the object hangs
    // over the edge.
    const Rect area = object.boundsIn(nullptr).intersected(screen);
    if (area.empty())
        return std::nullopt;
    // Up to 25 spots are tried, row by row. An area from x 100 with a width of 200 is tried at
    // 200, 160, 240, 120 and 280.
    for (const double down : TOUCH_SPOTS)
        for (const double across : TOUCH_SPOTS)
            if (const Point spot{area.x + area.width * across, area.y + area.height * down};
                isWithin(stage.hitTest(spot), object))
                return spot;
    return std::nullopt;
}

bool Driver::canTap(std::string_view path) const {
    const auto object = find(path);
    return object && touchPointOf(*object);
}

Point Driver::pointToTap(const DisplayObject& object) {
    const auto spot = touchPointOf(object);
    if (!spot)
        throw std::runtime_error(fmt::format("No touch reaches {}: its middle belongs to {}.", pathOf(&object),
                                             pathOf(Stage::instance().hitTest(object.boundsIn(nullptr).centre()))));
    return *spot;
}

void Driver::tap(const DisplayObject& object) const {
    tapAt(pointToTap(object));
}

// With no frames in between, drag() sends just Began and Ended, each followed by a step, so a tap
// takes two frames.
void Driver::tapAt(Point position) const {
    drag(position, position, 0);
}

void Driver::drag(Point from, Point to, int frames) const {
    Stage& stage = Stage::instance();
    stage.touch(TouchPhase::Began, from);
    _host.step();
    // Going from 0 to 100 in 10 frames moves to 10, 20 and so on, and reaches the end before the
    // finger lifts.
    for (int frame = 1; frame <= frames; ++frame) {
        stage.touch(TouchPhase::Moved, from + (to - from) * (static_cast<double>(frame) / frames));
        _host.step();
    }
    stage.touch(TouchPhase::Ended, to);
    _host.step();
}

// The condition is asked before the first step, so one that already holds costs no frame. Patience
// is counted in steps, not in real time, and the condition is asked again after the last step
// before this gives up.
void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) const {
    for (int frames = 0; !condition(); ++frames) {
        if (frames > seconds * FrameLoop::STEPS_PER_SECOND)
            throw std::runtime_error(fmt::format("Waited in vain for {}.", what));
        _host.step();
    }
}

} // namespace host
