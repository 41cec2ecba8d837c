#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// One page of the help. Turning the page slides this popup out and its neighbour in. Data: {tutorialStep}, from 1.
class HowToPlayPopup : public BasePopup {
public:
    static constexpr int MAX_TUTORIAL_STEP = 12;
    /// A prefix: the page number follows.
    static constexpr std::string_view TUTORIAL_IMAGE_NAME = "TutorialScreen_";

    explicit HowToPlayPopup(const platform::Value& data);

private:
    void showPage(int page);
    /// The button is grey when there is no such page.
    void addPagingButton(std::string_view name, std::string_view label, int page);
    void turnTo(int page);
};

} // namespace zun
