#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/DefaultPopUpManager.h"

namespace platform {

class Callout;
class TouchEvent;

using CalloutPtr = std::shared_ptr<Callout>;

/// The sides of its origin on which a callout may stand.
enum class CalloutDirections { Any, Vertical, Horizontal, Up, Down, Left, Right };

struct CalloutOptions {
    CalloutDirections directions = CalloutDirections::Any;
    bool modal = true;
    std::function<CalloutPtr()> calloutFactory;
    /// Without one, the overlay is transparent.
    OverlayFactory overlayFactory;
};

/// A small bubble beside another object, shown through the popup manager. A touch anywhere else closes it.
class Callout : public Control {
public:
    /// Opens on the first allowed side that has room, else on the roomiest, and never beyond the stage.
    static CalloutPtr show(DisplayObjectPtr content, const DisplayObject& origin, const CalloutOptions& options = {});

    void setBackground(DisplayObjectPtr background, double padding);
    /// Takes the callout off the stage and disposes it.
    void close();

protected:
    void onCreated() override;
    Point contentSize() const override;
    void arrange() override;

private:
    void placeBeside(const Rect& origin, CalloutDirections directions);
    void onStageTouch(const TouchEvent& touch);

    DisplayObjectPtr _background;
    DisplayObjectPtr _content;
    double _padding = 0;
};

} // namespace platform
