/*
 * Keeps a creator and at most one live controller under each name. A request fills the empty slot,
 * and cleaning empties it again but keeps the creator, so the next request makes a fresh
 * controller.
 */
#include "zun/controller/ControllerFactory.h"

#include "platform/core/FrameLoop.h"

namespace zun {

void ControllerFactory::registerController(std::string_view name, Creator creator) {
    auto& entry = _entries[std::string(name)];
    entry.creator = std::move(creator);
    platform::releaseLater(entry.live);
}

std::shared_ptr<IController> ControllerFactory::getControllerByID(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end())
        return nullptr;
    auto& entry = found->second;
    if (!entry.live)
        entry.live = entry.creator();
    return entry.live;
}

void ControllerFactory::cleanControllerByName(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end() || !found->second.live)
        return;
    // The entry still holds the controller during clean(), so a lookup by name from within finds
    // this one and does not create a second.
    found->second.live->clean();
    // The controller's own button may be what changed the scene.
    platform::releaseLater(found->second.live);
}

// The list holds its own references, in the order of the names, so a caller may clean controllers
// while walking it.
std::vector<std::shared_ptr<IController>> ControllerFactory::getCurrentControllers() const {
    std::vector<std::shared_ptr<IController>> controllers;
    for (const auto& [name, entry] : _entries)
        if (entry.live)
            controllers.push_back(entry.live);
    return controllers;
}

} // namespace zun
