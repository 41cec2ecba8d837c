#pragma once

#include "host/sandbox/social/Community.h"
#include "platform/services/SocialNetwork.h"

namespace host {

/// The social network on the device. Its login, request and share dialogs are sheets, and a friend who is asked for
/// a life always sends one, to be found when the inbox is next fetched.
///
/// Its calls are "social." and initialise, login, logout, permission, profile, post, share or request. The features
/// "social.supported", "social.shareDialog" and "social.profile" can be withheld.
class SandboxSocialNetwork : public platform::SocialNetwork {
public:
    SandboxSocialNetwork(Sandbox& sandbox, Community& community) : _sandbox(sandbox), _community(community) {}

    bool isSupported() const override { return _sandbox.offers("social.supported"); }
    void initialise(std::string_view appId) override;

    void login(std::string_view readPermissions) override;
    void logout() override;
    bool isLoggedIn() const override { return _community.isLoggedIn(); }
    std::string accessToken() const override { return _community.accessToken(); }

    bool isPermissionGranted(std::string_view permission) const override { return _community.isGranted(permission); }
    void requestPublishPermission(std::string_view permission) override;

    void requestOwnProfile() override;
    void post(const platform::GraphPost& post, Listener listener) override;

    bool isShareDialogAvailable() const override { return _sandbox.offers("social.shareDialog"); }
    void showShareDialog(const platform::ShareDialog& dialog) override;
    void showRequestDialog(const platform::RequestDialog& dialog, Listener listener) override;

private:
    std::vector<Community::Person> recipientsOf(const platform::RequestDialog& dialog) const;
    void deliver(const platform::RequestDialog& dialog, const Community::Person& recipient);

    Sandbox& _sandbox;
    Community& _community;
};

} // namespace host
