#pragma once

#include "platform/ui/Theme.h"

namespace zun {

/// The look and the click sounds of the UI controls. A button without a style name stays transparent, and only clicks.
class ZUNTheme : public platform::Theme {
public:
    /// The cross in the corner of a popup.
    static constexpr std::string_view CLOSE_BUTTON = "closeButton";
    /// The scroll bar of the popups' lists.
    static constexpr std::string_view GIFT_SROLLER_BLUE = "giftScrollerBlue";

    /// Styles every control made from now on; the common asset set must have loaded.
    static void install();

    void style(platform::Button& button, std::string_view styleName) const override;
    void style(platform::ScrollBar& bar, std::string_view styleName) const override;
    void style(platform::Callout& callout) const override;
};

} // namespace zun
