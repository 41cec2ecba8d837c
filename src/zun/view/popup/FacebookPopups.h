#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// The invitation to connect to the social network.
class FacebookConnectPopup : public BasePopup {
public:
    FacebookConnectPopup();

protected:
    void onCloseButtonHandler() override;
    void onFbButtonHandler() override;
};

/// Covers a login or logout. Only the social service can close it.
class FBConnectionInProgressPopup : public BasePopup {
public:
    FBConnectionInProgressPopup();

    void closeByBackButton() override {}
};

/// The login has worked; Ok leads on to the gift popup.
class FBConnectionSuccessPopup : public BasePopup {
public:
    FBConnectionSuccessPopup();

protected:
    void onOkButtonHandler() override;
};

/// The login has failed or was cancelled.
class FBConnectionError : public BasePopup {
public:
    FBConnectionError();
};

} // namespace zun
