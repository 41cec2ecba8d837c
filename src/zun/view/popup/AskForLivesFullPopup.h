#pragma once

#include "zun/view/popup/LivesPopup.h"

namespace zun {

/// The lives popup of a player who has them all: it only offers to ask friends.
class AskForLivesFullPopup : public LivesPopup {
public:
    AskForLivesFullPopup();
};

} // namespace zun
