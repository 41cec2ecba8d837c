#pragma once

#include "platform/ui/DefaultPopUpManager.h"

#include <deque>

namespace zun {

class BasePopup;

/// Shows one popup at a time and queues the others; the next one comes when the last has slid out and left the stage.
/// What is no BasePopup, such as a callout, bypasses the queue.
class QueuePopupManager : public platform::DefaultPopUpManager {
public:
    platform::DisplayObjectPtr addPopUp(platform::DisplayObjectPtr popUp,
                                        const platform::PopUpOptions& options) override;
    /// Null stands for the current popup. A queued popup is dropped without any event; one that is leaving, or gone,
    /// is left alone.
    platform::DisplayObjectPtr removePopUp(platform::DisplayObjectPtr popUp, bool dispose) override;
    bool isPopUp(const platform::DisplayObject* object) const override;
    /// Centres the height that popups are drawn for.
    void centerPopUp(platform::DisplayObject& popUp) override;
    /// None from the moment the popup on screen starts to leave.
    platform::DisplayObjectPtr currentPopUp() const override;

protected:
    void onPopUpLeftStage(platform::DisplayObject& popUp) override;

private:
    void putOnScreen(const std::shared_ptr<BasePopup>& popup, const platform::PopUpOptions& options);

    std::shared_ptr<BasePopup> _onScreen;
    std::deque<std::shared_ptr<BasePopup>> _queue;
};

} // namespace zun
