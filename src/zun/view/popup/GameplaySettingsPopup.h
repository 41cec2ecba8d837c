#pragma once

#include "zun/view/popup/QuitConfirmationPopup.h"

namespace zun {

/// The question before the player gives up a level. With the data {exitFromBackButton: true} it ends the level itself;
/// otherwise that is left to the opener.
class GameplaySettingsPopup : public QuitConfirmationPopup {
public:
    explicit GameplaySettingsPopup(const platform::Value& data);

protected:
    void onQuitConfirmed() override;

private:
    bool _exitFromBackButton;
};

} // namespace zun
