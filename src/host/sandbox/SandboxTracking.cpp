/*
 * Turns each analytics or attribution call into one log entry. Nothing here waits for a reply, so
 * neither the script's replies nor the state of the network affects these calls.
 */
#include "host/sandbox/SandboxTracking.h"

namespace host {

using platform::Value;

void SandboxAnalytics::openRecord(std::string_view /*apiKey*/) {
    _sandbox.record("analytics.open");
}

void SandboxAnalytics::logEvent(std::string_view event, const Value& parameters) {
    // The parameters stay nested under a name of their own, so one that is called "event" cannot
    // replace the event's name.
    _sandbox.record("analytics.log", Value::map({{"event", event}, {"parameters", parameters}}));
}

void SandboxAnalytics::closeRecord() {
    _sandbox.record("analytics.close");
}

void SandboxAttribution::setDeveloperKey(std::string_view /*key*/, std::string_view storeAppId) {
    // The store id is logged, but the developer key is left out, since the log must hold no keys.
    _sandbox.record("attribution.setKey", Value::map({{"storeAppId", storeAppId}}));
}

void SandboxAttribution::reportInstall() {
    _sandbox.record("attribution.install");
}

void SandboxAttribution::setAppUserId(std::string_view id) {
    _sandbox.record("attribution.setUserId", Value::map({{"id", id}}));
}

void SandboxAttribution::setCurrency(std::string_view code) {
    _sandbox.record("attribution.setCurrency", Value::map({{"code", code}}));
}

void SandboxAttribution::sendEvent(std::string_view name, std::string_view revenue) {
    // The revenue is logged as the text it came as, unchecked. The currency is not added; it
    // stands in the entry that setCurrency() made.
    _sandbox.record("attribution.event", Value::map({{"name", name}, {"revenue", revenue}}));
}

} // namespace host
