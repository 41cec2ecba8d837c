/*
 * Looks up a popup's maker by name and runs it on the opener's data.
 */
#include "zun/manager/popup/PopupFactory.h"

#include "platform/ui/PopUpManager.h"

using namespace platform;

namespace zun {

DisplayObjectPtr PopupFactory::createPopupByName(std::string_view name, const Value& data) const {
    const auto found = _makers.find(name);
    return found == _makers.end() ? nullptr : found->second(data);
}

DisplayObjectPtr PopupFactory::openPopup(std::string_view name, const Value& data) const {
    // An unknown name passes null on to the popup manager.
    return PopUpManager::addPopUp(createPopupByName(name, data));
}

} // namespace zun
