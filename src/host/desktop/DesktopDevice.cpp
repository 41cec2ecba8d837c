/*
 * Turns changes of the active state into events, and hands screen saver and address requests to
 * SDL.
 */
#include "host/desktop/DesktopDevice.h"

#include "platform/core/System.h"

#include <SDL.h>
#include <fmt/format.h>

namespace host {

void DesktopDevice::setActive(bool active) {
    if (std::exchange(_active, active) != active)
        dispatch(active ? ACTIVATE : DEACTIVATE);
}

void DesktopDevice::keepAwake() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::openUrl(std::string_view url) {
    const bool forBrowser = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // SDL_OpenURL needs a terminated string, which a view does not promise, hence the copy.
    if (!forBrowser || SDL_OpenURL(std::string(url).c_str()) != 0)
        platform::System::instance().trace(fmt::format("The address {} cannot be opened here.", url));
}

} // namespace host
