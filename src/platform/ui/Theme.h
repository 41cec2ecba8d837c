#pragma once

#include <string_view>

namespace platform {

class Button;
class Callout;
class ScrollBar;

/// Gives each new control its look and its sounds, by the style name that the control was made with.
/// The application installs one with Singletons::install<Theme>(); controls made before that stay bare.
class Theme {
public:
    /// The style of a button that shows a label and has no picture of its own.
    static constexpr std::string_view TEXT_BUTTON = "textButton";

    virtual ~Theme() = default;

    virtual void style(Button& button, std::string_view styleName) const = 0;
    virtual void style(ScrollBar& bar, std::string_view styleName) const = 0;
    virtual void style(Callout& callout) const = 0;
};

} // namespace platform
