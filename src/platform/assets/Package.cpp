/*
 * Puts read() off to the next frame, with its own copy of the path, which the caller may have
 * dropped.
 */
#include "platform/assets/Package.h"

#include "platform/core/FrameLoop.h"

namespace platform {

void Package::load(std::string_view path, std::function<void(const std::optional<std::string>&)> onLoaded) const {
    FrameLoop::instance().nextFrame(
        [this, path = std::string(path), onLoaded = std::move(onLoaded)] { onLoaded(read(path)); });
}

} // namespace platform
