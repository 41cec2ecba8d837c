#pragma once

#include "platform/core/Value.h"

#include <map>
#include <optional>
#include <set>

namespace host {

/// How a call to a service of the sandbox ended.
struct Reply {
    enum class Outcome { Success, Failure, Cancelled };

    bool succeeded() const { return outcome == Outcome::Success; }
    bool cancelled() const { return outcome == Outcome::Cancelled; }

    Outcome outcome = Outcome::Success;
    /// Why it failed. A stand-in may know some reasons and answer each in a way of its own.
    std::string reason = {};
};

/// A test's hand on the sandbox: it decides how coming calls end, and reads the calls that were made.
/// A call is named after its service and its operation: "store.purchase".
class Script {
public:
    static constexpr std::string_view SCRIPTED_FAILURE = "scripted failure";

    /// Each settles one coming call of that name, in the order given. A settled call shows no sheet.
    void confirmNext(std::string_view call);
    void cancelNext(std::string_view call);
    void failNext(std::string_view call, std::string_view reason = SCRIPTED_FAILURE);
    /// Holds back the answer to the next call of that name; later calls overtake it.
    void delayNext(std::string_view call, double seconds);
    /// Makes the device lack something, such as "store.supported".
    void withhold(std::string_view feature) { _withheld.emplace(feature); }

    /// The arguments of each call of that name, the oldest first.
    std::vector<platform::Value> calls(std::string_view call) const;
    /// One argument of each call of that name, as text.
    std::vector<std::string> arguments(std::string_view call, std::string_view argument) const;
    /// The names of the calls that begin with the prefix, the oldest first.
    std::vector<std::string> callNames(std::string_view prefix = {}) const;
    void forgetCalls() { _calls.clear(); }

private:
    friend class Sandbox;

    struct Call {
        std::string name;
        platform::Value arguments;
    };

    std::optional<Reply> takeReply(std::string_view call);
    std::optional<double> takeDelay(std::string_view call);

    std::vector<Call> _calls;
    std::multimap<std::string, Reply, std::less<>> _replies;
    std::multimap<std::string, double, std::less<>> _delays;
    std::set<std::string, std::less<>> _withheld;
};

} // namespace host
