#pragma once

#include "platform/ui/DefaultPopUpManager.h"

/// The way to the installed popup manager, which is a DefaultPopUpManager until the application replaces it.
namespace platform::PopUpManager {

void install(std::shared_ptr<DefaultPopUpManager> manager);
DefaultPopUpManager& manager();

void setOverlayFactory(OverlayFactory factory);
DisplayObjectPtr createOverlay();
/// The overlay until a factory is set: it cannot be seen, and still blocks touches.
DisplayObjectPtr createClearOverlay();

/// Gives the popup back, for the opener to listen to.
template <std::derived_from<DisplayObject> T>
std::shared_ptr<T> addPopUp(std::shared_ptr<T> popUp, const PopUpOptions& options = {}) {
    manager().addPopUp(popUp, options);
    return popUp;
}

DisplayObjectPtr removePopUp(DisplayObjectPtr popUp, bool dispose = false);
bool isPopUp(const DisplayObject* object);

/// Null when there is none, or it is of another class.
template <class T = DisplayObject>
std::shared_ptr<T> getCurrentPopup() {
    return std::dynamic_pointer_cast<T>(manager().currentPopUp());
}

} // namespace platform::PopUpManager
