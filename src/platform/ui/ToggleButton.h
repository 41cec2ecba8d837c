#pragma once

#include "platform/ui/Button.h"

namespace platform {

/// A button that is selected or not, and sends Event::CHANGE when that changes. A tap flips it after TRIGGERED has
/// been sent. The selected skin and icon are taken from their old parent only once the button is selected.
class ToggleButton : public Button {
public:
    using Button::Button;

    bool selected() const { return _selected; }
    void setSelected(bool selected);
    /// When off, a tap only triggers, and the selection is left to the listener.
    void setTogglesItself(bool togglesItself) { _togglesItself = togglesItself; }

    void setSelectedSkin(DisplayObjectPtr skin);
    void setSelectedIcon(DisplayObjectPtr icon);

protected:
    DisplayObjectPtr currentSkin() const override;
    DisplayObjectPtr currentIcon() const override;
    void trigger() override;

private:
    DisplayObjectPtr _selectedSkin;
    DisplayObjectPtr _selectedIcon;
    bool _selected = false;
    bool _togglesItself = true;
};

using ToggleButtonPtr = std::shared_ptr<ToggleButton>;

} // namespace platform
