#pragma once

#include "platform/core/Object.h"

#include <string_view>

namespace zun {

/// What the commands and the back key ask of the top HUD's view. They may ask before the view has been built:
/// it then does nothing and reports its settings fan as closed.
class IHudView : public virtual platform::Object {
public:
    /// Arranges the HUD for the map or for a level.
    virtual void customizeHud(std::string_view sceneName) = 0;
    /// Shows the profile's coin count.
    virtual void updateHardCurrencyHud() = 0;
    /// Whether the settings fan is open.
    virtual bool settingsButtonVisibleState() const = 0;
    /// Folds the settings fan.
    virtual void resetSettingsButtonView(bool animate) = 0;
};

} // namespace zun
