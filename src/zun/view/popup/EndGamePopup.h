#pragma once

#include "zun/view/popup/LevelPopup.h"

namespace zun {

/// Follows a won level: the stars and the best score as now stored, and the score of this play. Next and Share close
/// it with OK. Data: {levelID, currentScore}.
class EndGamePopup : public LevelPopup {
public:
    explicit EndGamePopup(const platform::Value& data);

protected:
    void onShareButtonHandler() override;
};

} // namespace zun
