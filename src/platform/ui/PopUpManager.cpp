/*
 * Forwards calls to one manager and one overlay factory, which live together in a shared State.
 */
#include "platform/ui/PopUpManager.h"

#include "platform/core/Singletons.h"
#include "platform/display/Quad.h"

namespace platform::PopUpManager {
namespace {

struct State {
    std::shared_ptr<DefaultPopUpManager> manager = create<DefaultPopUpManager>();
    OverlayFactory overlayFactory = createClearOverlay;
};

} // namespace

// Swaps only the pointer: popups that the former manager shows are not handed over. The new one
// must not be null, as manager() dereferences it.
void install(std::shared_ptr<DefaultPopUpManager> manager) {
    Singletons::get<State>().manager = std::move(manager);
}

DefaultPopUpManager& manager() {
    return *Singletons::get<State>().manager;
}

void setOverlayFactory(OverlayFactory factory) {
    Singletons::get<State>().overlayFactory = std::move(factory);
}

DisplayObjectPtr createOverlay() {
    return Singletons::get<State>().overlayFactory();
}

DisplayObjectPtr createClearOverlay() {
    // The size does not matter here, as DefaultPopUpManager stretches the overlay over the stage.
    auto overlay = create<Quad>(1, 1);
    overlay->setAlpha(0);
    return overlay;
}

DisplayObjectPtr removePopUp(DisplayObjectPtr popUp, bool dispose) {
    return manager().removePopUp(std::move(popUp), dispose);
}

bool isPopUp(const DisplayObject* object) {
    return manager().isPopUp(object);
}

} // namespace platform::PopUpManager
