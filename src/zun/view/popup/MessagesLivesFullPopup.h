#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// Tells a player with all lives that a gift stays in the inbox for later.
class MessagesLivesFullPopup : public BasePopup {
public:
    MessagesLivesFullPopup();
};

} // namespace zun
