#pragma once

#include "platform/ui/Control.h"

namespace platform {

class TouchEvent;

/// Sends TRIGGERED when a finger that went down on its box is lifted there. It shows a skin stretched over the box,
/// with an icon and a label in the middle; without them it is transparent, to be laid over other art.
class Button : public Control {
public:
    static constexpr std::string_view TRIGGERED = "triggered";
    /// Each is sent on entering that state.
    static constexpr std::string_view UP_STATE = "upState";
    static constexpr std::string_view HOVER_STATE = "hoverState";
    static constexpr std::string_view DOWN_STATE = "downState";

    explicit Button(std::string_view styleName = {});

    void setSkin(DisplayObjectPtr skin);
    void setDownSkin(DisplayObjectPtr skin) { _downSkin = std::move(skin); }
    void setIcon(DisplayObjectPtr icon);
    /// Moves the icon away from the middle.
    void setIconOffset(Point offset);
    /// Made on first use, and kept as large as the box.
    TextField& label();
    void setLabel(std::string_view text) { label().setText(text); }

    /// What shrinks a little under the finger: the button itself at first, or a group that it lies in.
    void setFace(DisplayObject& face) { _face = shared(&face); }
    /// Runs just before TRIGGERED is sent; nullptr makes the button silent.
    void setClickSound(std::function<void()> play) { _playClickSound = std::move(play); }

    /// A disabled button still catches touches, but does not react.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Lets go of the finger without triggering, as when the touch turns out to be a drag.
    void cancelPress();

    DisplayObject* hitTest(Point point) override { return hitBox(point); }

protected:
    virtual DisplayObjectPtr currentSkin() const { return _state == DOWN_STATE && _downSkin ? _downSkin : _skin; }
    virtual DisplayObjectPtr currentIcon() const { return _icon; }
    virtual void trigger();

    void onCreated() override;
    Point contentSize() const override;
    void arrange() override;

private:
    struct Pose {
        Point scale;
        Point pivot;
    };

    void onTouch(const TouchEvent& touch);
    void onHoverBegan();
    bool isUnder(const TouchEvent& touch) const;
    void enterState(std::string_view state);
    void pressFace();
    void releaseFace();
    void showPart(DisplayObjectPtr& shown, DisplayObjectPtr wanted, int index);

    std::string _styleName;
    DisplayObjectPtr _skin;
    DisplayObjectPtr _downSkin;
    DisplayObjectPtr _icon;
    DisplayObjectPtr _shownSkin;
    DisplayObjectPtr _shownIcon;
    TextFieldPtr _label;
    Point _iconOffset;
    std::weak_ptr<DisplayObject> _face;
    std::optional<Pose> _restingPose;
    std::function<void()> _playClickSound;
    std::string_view _state = UP_STATE;
    bool _enabled = true;
    bool _held = false;
};

using ButtonPtr = std::shared_ptr<Button>;

} // namespace platform
