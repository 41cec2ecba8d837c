#pragma once

#include "zun/view/popup/QuitConfirmationPopup.h"

namespace zun {

/// The question before the application ends.
class ExitGamePopup : public QuitConfirmationPopup {
public:
    ExitGamePopup();

protected:
    void onQuitConfirmed() override;
};

} // namespace zun
