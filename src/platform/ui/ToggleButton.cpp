/*
 * Adds a selected state to the button by overriding which skin and icon it shows and what a tap
 * does.
 */
#include "platform/ui/ToggleButton.h"

namespace platform {

void ToggleButton::setSelected(bool selected) {
    // The exchange yields the old state, so setting the same state again neither rearranges nor
    // sends an event.
    if (std::exchange(_selected, selected) == selected)
        return;
    rearrange();
    dispatch(Event::CHANGE);
}

void ToggleButton::setSelectedSkin(DisplayObjectPtr skin) {
    _selectedSkin = std::move(skin);
    rearrange();
}

void ToggleButton::setSelectedIcon(DisplayObjectPtr icon) {
    _selectedIcon = std::move(icon);
    rearrange();
}

DisplayObjectPtr ToggleButton::currentSkin() const {
    return _selected && _selectedSkin ? _selectedSkin : Button::currentSkin();
}

DisplayObjectPtr ToggleButton::currentIcon() const {
    return _selected && _selectedIcon ? _selectedIcon : Button::currentIcon();
}

void ToggleButton::trigger() {
    // The flip below starts from whatever selection the listeners have left.
    Button::trigger();
    if (_togglesItself)
        setSelected(!_selected);
}

} // namespace platform
