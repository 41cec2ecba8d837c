#pragma once

#include "platform/display/Sprite.h"

namespace platform {
class TouchEvent;
}

namespace minigames {

class CustomTextField;

/// The panel near the top of the screen in which a tutorial speaks. A tap anywhere on it sends CONTINUED, unless it
/// comes too soon after the continue button for the text to have been read.
class TutorialTextBox : public platform::Sprite {
public:
    static constexpr std::string_view CONTINUED = "continued";

    /// An empty text hides the box. One stretch may be coloured: "<font color='0xff0000'>red</font>".
    void showText(std::string text);
    void showContinueButton();
    void hideContinueButton() { _continueButton->setVisible(false); }

protected:
    void onCreated() override;

private:
    void setTextWithFormat(std::string text);
    void continueButtonClickHandler(const platform::TouchEvent& touch);

    std::shared_ptr<CustomTextField> _field;
    platform::DisplayObjectPtr _continueButton;
    /// In milliseconds of game time.
    double _continueTime = 0;
};

} // namespace minigames
