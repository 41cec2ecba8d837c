#pragma once

#include "platform/core/Singletons.h"
#include "platform/display/DisplayObject.h"

#include <map>

namespace zun {

/// Makes popups by their names in PopupNames. Start-up registers the classes, so an opener needs none of them:
/// it listens for PopupEvents on what it is given.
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
    platform::DisplayObjectPtr createPopupByName(std::string_view name, const platform::Value& data = {}) const;
    /// Creates the popup and hands it to the popup manager, which shows or queues it.
    platform::DisplayObjectPtr openPopup(std::string_view name, const platform::Value& data = {}) const;

private:
    std::map<std::string, std::function<platform::DisplayObjectPtr(const platform::Value&)>, std::less<>> _makers;
};

} // namespace zun
