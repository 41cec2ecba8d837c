/*
 * Keeps whether a row is picked and makes the optional icon follow, whichever of the two is set
 * first.
 */
#include "platform/ui/ItemRenderer.h"

namespace platform {

void ItemRenderer::setSelectedIcon(DisplayObjectPtr icon) {
    _selectedIcon = std::move(icon);
    setSelected(_selected);
}

void ItemRenderer::setSelected(bool selected) {
    _selected = selected;
    if (_selectedIcon)
        _selectedIcon->setVisible(selected);
}

} // namespace platform
