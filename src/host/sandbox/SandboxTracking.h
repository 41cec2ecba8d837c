/*
 * Declares two services that hold no state but a reference to the sandbox, whose log is where
 * their calls end up. The sandbox must outlive them. They take no listener and give no sign of
 * success or failure.
 */
#pragma once

#include "host/sandbox/Sandbox.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"

// Stand-ins for the two services that watch the player. They only record their calls, and those without the keys.
namespace host {

class SandboxAnalytics : public platform::Analytics {
public:
    explicit SandboxAnalytics(Sandbox& sandbox) : _sandbox(sandbox) {}

    void openRecord(std::string_view apiKey) override;
    void logEvent(std::string_view event, const platform::Value& parameters) override;
    void closeRecord() override;

private:
    Sandbox& _sandbox;
};

class SandboxAttribution : public platform::Attribution {
public:
    explicit SandboxAttribution(Sandbox& sandbox) : _sandbox(sandbox) {}

    void setDeveloperKey(std::string_view key, std::string_view storeAppId) override;
    void reportInstall() override;
    // Returns the installation's name, so installations with different names count as different
    // users. Asking for it leaves no entry in the log.
    std::string serviceUserId() const override { return _sandbox.installation(); }
    void setAppUserId(std::string_view id) override;
    void setCurrency(std::string_view code) override;
    void sendEvent(std::string_view name, std::string_view revenue) override;

private:
    Sandbox& _sandbox;
};

} // namespace host
