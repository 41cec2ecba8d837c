#include "zun/manager/popup/PopupFactory.h"

#include "platform/ui/PopUpManager.h"
#include "zun/view/base/BasePopup.h"

using namespace platform;

namespace zun {

BasePopupPtr PopupFactory::createPopupByName(std::string_view name, const Value& data) const {
    const auto found = _makers.find(name);
    return found == _makers.end() ? nullptr : found->second(data);
}

BasePopupPtr PopupFactory::openPopup(std::string_view name, const Value& data) const {
    return PopUpManager::addPopUp(createPopupByName(name, data));
}

} // namespace zun
