#pragma once

#include "platform/core/Json.h"
#include "zun/config/PopupNames.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/view/base/BasePopup.h"

namespace test {

/// Takes the place of a popup that a test only hands over to. Its "desText" shows the data that it was opened with.
template <const std::string_view& NAME>
struct StandInPopup : zun::BasePopup {
    explicit StandInPopup(const platform::Value& data) {
        createPopup(zun::PopupNames::ERROR_POPUP);
        setName(NAME);
        setBodyText("desText", platform::toJson(data));
    }
};

template <const std::string_view& NAME>
void standInFor() {
    zun::PopupFactory::instance().registerPopup<StandInPopup<NAME>>(NAME);
}

} // namespace test
