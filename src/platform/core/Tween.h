#pragma once

#include "platform/core/Animatable.h"
#include "platform/core/Easing.h"

#include <vector>

namespace platform {

enum class Property { X, Y, ScaleX, ScaleY, PivotX, PivotY, Rotation, Alpha, Width, Height };

/// A target whose properties a tween can move by name.
class Tweenable {
public:
    virtual double property(Property property) const = 0;
    virtual void setProperty(Property property, double value) = 0;

protected:
    ~Tweenable() = default;
};

/// Moves numbers to their end values over time. Start values are read when the delay ends, and the last step lands
/// exactly on the end values. While the tween is on a clock, that clock keeps a shared target alive.
///
///     clock.tween(image, 0.4).moveTo(0, 100).ease(Easing::Out).onComplete(this, &View::onLanded);
class Tween : public Animatable {
public:
    static constexpr int FOREVER = 0;

    Tween(Object* target, double seconds);

    /// These need a Tweenable target.
    Tween& to(Property property, double end);
    Tween& moveTo(double x, double y) { return to(Property::X, x).to(Property::Y, y); }
    Tween& scaleTo(double scale) { return to(Property::ScaleX, scale).to(Property::ScaleY, scale); }
    Tween& fadeTo(double alpha) { return to(Property::Alpha, alpha); }

    /// Moves any other number. The functions are called only while the target lives.
    Tween& animate(std::function<double()> read, std::function<void(double)> write, double end);
    Tween& animate(double start, double end, std::function<void(double)> write);

    Tween& ease(Easing easing);
    Tween& delay(double seconds);
    /// Runs that many times in all, with a pause before each further run.
    Tween& repeat(int runs, double pauseSeconds = 0);
    /// Every second run goes backwards.
    Tween& reverse();

    /// Each takes a method of the owner or a lambda, which is called only while the owner lives.
    template <class Owner, class Function>
    Tween& onStart(Owner* owner, Function function) {
        _onStart = guarded(owner, std::move(function));
        return *this;
    }
    template <class Owner, class Function>
    Tween& onUpdate(Owner* owner, Function function) {
        _onUpdate = guarded(owner, std::move(function));
        return *this;
    }
    template <class Owner, class Function>
    Tween& onRepeat(Owner* owner, Function function) {
        _onRepeat = guarded(owner, std::move(function));
        return *this;
    }
    template <class Owner, class Function>
    Tween& onComplete(Owner* owner, Function function) {
        _onComplete = guarded(owner, std::move(function));
        return *this;
    }

    /// Ends the tween where it stands, without its completion.
    void cancel() { _complete = true; }

    const OwnerRef& target() const { return _target; }
    double duration() const { return _duration; }

    void advanceTime(double seconds) override;
    bool isComplete() const override { return _complete; }

private:
    friend class Clock;

    struct Track {
        std::function<double()> read;
        std::function<void(double)> write;
        double end;
        double start = 0;
    };

    void begin();
    void apply(double ratio);
    void endRun();
    bool interrupted() const { return _complete || _takenOffClock; }

    OwnerRef _target;
    Tweenable* _tweenable;
    std::vector<Track> _tracks;
    double _duration;
    double _time = 0;
    double _pause = 0;
    Easing _easing = Easing::Linear;
    int _runs = 1;
    int _runsDone = 0;
    bool _reverse = false;
    bool _started = false;
    bool _complete = false;
    bool _takenOffClock = false;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onRepeat;
    std::function<void()> _onComplete;
};

} // namespace platform
