#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// Makes the sheet that lies under a modal popup; the manager stretches it over the stage.
using OverlayFactory = std::function<DisplayObjectPtr()>;

struct PopUpOptions {
    bool modal = true;
    bool centered = true;
    /// In place of the one that PopUpManager has been given.
    OverlayFactory overlayFactory;
};

/// Puts popups on the stage, above everything else and as many at a time as are added. It forgets a popup, and removes
/// its overlay, when the popup leaves the stage in any way.
class DefaultPopUpManager : public virtual Object {
public:
    virtual DisplayObjectPtr addPopUp(DisplayObjectPtr popUp, const PopUpOptions& options);
    /// Does nothing for an object that is not one of its popups.
    virtual DisplayObjectPtr removePopUp(DisplayObjectPtr popUp, bool dispose);
    virtual bool isPopUp(const DisplayObject* object) const;
    virtual void centerPopUp(DisplayObject& popUp);
    /// The popup that the player is dealing with, or null.
    virtual DisplayObjectPtr currentPopUp() const;

protected:
    virtual void onPopUpLeftStage(DisplayObject& /*popUp*/) {}

private:
    struct Shown {
        DisplayObjectPtr popUp;
        DisplayObjectPtr overlay;
    };

    void onRemovedFromStage(const Event& event);
    void stretchOverlays();

    std::vector<Shown> _shown;
};

} // namespace platform
