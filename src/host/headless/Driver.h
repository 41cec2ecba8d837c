#pragma once

#include "host/headless/HeadlessHost.h"
#include "platform/display/DisplayObject.h"

namespace host {

/// A player's eyes and finger on a headless host. It sees only what is visible and taps through real hit-testing,
/// so a covered or dead control fails as it would in the hand. What cannot be done throws an error that says why.
///
/// A path names objects at any depth, each inside the one before: "okButton/label". The topmost match wins.
class Driver {
public:
    static constexpr double PATIENCE_SECONDS = 60;

    /// Looks at the whole stage, or only inside the given object.
    explicit Driver(HeadlessHost& host, platform::DisplayObjectPtr scope = nullptr);

    /// Null when nothing visible has that path.
    platform::DisplayObjectPtr find(std::string_view path) const;
    platform::DisplayObjectPtr get(std::string_view path) const;
    bool sees(std::string_view path) const { return find(path) != nullptr; }
    /// Every visible object, the topmost first.
    std::vector<platform::DisplayObjectPtr> visibleObjects() const;
    template <class T>
    std::vector<std::shared_ptr<T>> all() const {
        std::vector<std::shared_ptr<T>> matches;
        for (const auto& object : visibleObjects())
            if (auto match = std::dynamic_pointer_cast<T>(object))
                matches.push_back(std::move(match));
        return matches;
    }
    Driver inside(std::string_view path) const { return Driver(_host, get(path)); }

    /// The texts of the visible text fields, the topmost first.
    std::vector<std::string> texts() const;
    /// The topmost text at that path or inside it.
    std::string textOf(std::string_view path) const;

    /// A point of the stage at which a touch reaches the object or something in it.
    static std::optional<platform::Point> touchPointOf(const platform::DisplayObject& object);
    /// The point that tap() would touch.
    static platform::Point pointToTap(const platform::DisplayObject& object);
    bool canTap(std::string_view path) const;
    void tap(std::string_view path) const { tap(*get(path)); }
    void tap(const platform::DisplayObject& object) const;
    void tapAt(platform::Point position) const;
    /// Presses, moves a little on each frame, and lets go.
    void drag(platform::Point from, platform::Point to, int frames = 10) const;

    /// Steps until the condition holds; `what` completes "Waited in vain for ...".
    void waitUntil(const std::function<bool()>& condition, std::string_view what,
                   double seconds = PATIENCE_SECONDS) const;

private:
    HeadlessHost& _host;
    platform::DisplayObjectPtr _scope;
};

} // namespace host
