#pragma once

#include "platform/core/EventDispatcher.h"

#include <array>

namespace platform {

/// A person as the social network describes them.
struct SocialProfile {
    std::string id;
    std::string name;
};

/// What the social network sends. Only the fields that go with the type are filled.
class SocialEvent : public Event {
public:
    static constexpr std::string_view LOGGED_IN = "loggedIn";
    static constexpr std::string_view LOGGED_OUT = "loggedOut";
    static constexpr std::string_view LOGIN_CANCELLED = "loginCancelled";
    static constexpr std::string_view LOGIN_FAILED = "loginFailed";
    static constexpr std::string_view REQUEST_RESPONSE = "requestResponse";
    static constexpr std::string_view REQUEST_FAILED = "requestFailed";
    static constexpr std::string_view DIALOG_FINISHED = "dialogFinished";
    static constexpr std::string_view DIALOG_CANCELLED = "dialogCancelled";
    static constexpr std::string_view DIALOG_FAILED = "dialogFailed";
    static constexpr std::string_view PUBLISH_PERMISSIONS_UPDATED = "publishPermissionsUpdated";
    static constexpr std::string_view PUBLISH_PERMISSIONS_FAILED = "publishPermissionsFailed";

    static constexpr std::array TYPES{LOGGED_IN,
                                      LOGGED_OUT,
                                      LOGIN_CANCELLED,
                                      LOGIN_FAILED,
                                      REQUEST_RESPONSE,
                                      REQUEST_FAILED,
                                      DIALOG_FINISHED,
                                      DIALOG_CANCELLED,
                                      DIALOG_FAILED,
                                      PUBLISH_PERMISSIONS_UPDATED,
                                      PUBLISH_PERMISSIONS_FAILED};

    explicit SocialEvent(std::string_view type) : Event(type) {}

    /// Why something failed or was cancelled.
    std::string errorMessage;
    /// The request that was answered or has failed, and its answer.
    std::string graphPath;
    std::string json;
    std::vector<SocialProfile> profiles;
    /// The ids of those whom a finished request dialog has reached.
    std::vector<std::string> to;
};

struct RequestDialog {
    enum class Action { None, Send, AskFor };

    std::string message;
    std::string title;
    /// Travels with the request, for the game at the other end.
    std::string data;
    /// User ids joined by commas. Without any, the player picks in the dialog.
    std::string recipients = {};
    /// User ids joined by commas, whom the dialog does not offer.
    std::string excluded = {};
    /// The player may let further requests to the same friends go without a dialog.
    bool frictionless = false;
    Action action = Action::None;
    /// What is sent or asked for.
    std::string objectId = {};
};

struct ShareDialog {
    std::string title;
    std::string caption;
    std::string description;
    std::string link;
    std::string pictureUrl;
};

struct GraphPost {
    std::string graphPath;
    Value parameters;
    std::string requiredPermission;
};

/// The device's connection to the social network. A host for a device without one installs none.
/// Every outcome is a SocialEvent, sent on a later frame to the listeners here and to the call's own, if it has one.
class SocialNetwork : public EventDispatcher {
public:
    using Listener = std::function<void(const SocialEvent&)>;

    /// False where the component is present but cannot serve; it then never answers.
    virtual bool isSupported() const = 0;
    virtual void initialise(std::string_view appId) = 0;

    /// The permissions are joined by commas.
    virtual void login(std::string_view readPermissions) = 0;
    virtual void logout() = 0;
    virtual bool isLoggedIn() const = 0;
    /// A secret: neither it nor an address that holds it may be logged or stored.
    virtual std::string accessToken() const = 0;

    virtual bool isPermissionGranted(std::string_view permission) const = 0;
    virtual void requestPublishPermission(std::string_view permission) = 0;

    /// Answered under the graph path "me" or "v2.2/me", with the player as the first profile.
    virtual void requestOwnProfile() = 0;
    virtual void post(const GraphPost& post, Listener listener) = 0;

    virtual bool isShareDialogAvailable() const = 0;
    virtual void showShareDialog(const ShareDialog& dialog) = 0;
    virtual void showRequestDialog(const RequestDialog& dialog, Listener listener) = 0;
};

} // namespace platform
