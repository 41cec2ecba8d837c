#pragma once

#include "zun/view/popup/LivesPopup.h"

namespace zun {

/// Sells a life, offers to ask friends for some, and counts down to the next one that comes by itself.
class AskForLivesPopup : public LivesPopup {
public:
    AskForLivesPopup();

    void clean() override;

protected:
    void onAskFriendsHandler() override;

private:
    void updateBuyButton();
    void updateCountdown();
    void onBuyLifeHandler();
};

} // namespace zun
