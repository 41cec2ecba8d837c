/*
 * Fixes the logical screen size at construction, and disposes the children on clean().
 */
#include "zun/view/base/BaseView.h"

#include "zun/config/ScreenSize.h"

namespace zun {

BaseView::BaseView() : _stageWidth(ScreenSize::SCREEN_WIDTH), _stageHeight(ScreenSize::screenHeight()) {}

void BaseView::clean() {
    removeChildren(true);
}

} // namespace zun
