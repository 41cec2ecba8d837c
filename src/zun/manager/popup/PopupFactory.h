#pragma once

#include "platform/core/Singletons.h"
#include "platform/core/Value.h"

#include <map>

namespace zun {

class BasePopup;

/// Makes popups by their names in PopupNames. Start-up registers the classes, so an opener needs none of them.
class PopupFactory : public platform::Singleton<PopupFactory> {
public:
    explicit PopupFactory(platform::SingletonKey) {}

    /// The class's constructor takes the opener's data, or nothing.
    template <class Popup>
    void registerPopup(std::string_view name) {
        _makers[std::string(name)] = []([[maybe_unused]] const platform::Value& data) {
            if constexpr (std::is_constructible_v<Popup, const platform::Value&>)
                return platform::create<Popup>(data);
            else
                return platform::create<Popup>();
        };
    }

    /// Null for an unknown name.
    std::shared_ptr<BasePopup> createPopupByName(std::string_view name, const platform::Value& data = {}) const;
    /// Creates the popup and hands it to the popup manager, which shows or queues it.
    std::shared_ptr<BasePopup> openPopup(std::string_view name, const platform::Value& data = {}) const;

private:
    std::map<std::string, std::function<std::shared_ptr<BasePopup>(const platform::Value&)>, std::less<>> _makers;
};

} // namespace zun
