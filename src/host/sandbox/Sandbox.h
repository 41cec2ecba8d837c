#pragma once

#include "host/sandbox/SandboxOptions.h"
#include "host/sandbox/Sheet.h"

#include <deque>

namespace platform {
class KeyEvent;
}

namespace host {

/// The ground that the local stand-ins for the online services share: their database, their manner of answering,
/// and their sheet. Nothing that they do leaves the machine.
///
/// Every call is recorded with its arguments, so keys and tokens must not be among those.
class Sandbox : public virtual platform::Object {
public:
    using Handler = std::function<void(const Reply&)>;

    /// The reason with which calls fail while the device has no network.
    static constexpr std::string_view NO_NETWORK = "no network";

    explicit Sandbox(SandboxOptions options);

    Database& database() const { return *_options.database; }
    const std::string& installation() const { return _options.installation; }
    /// True unless the script withholds the feature.
    bool offers(std::string_view feature) const;

    /// A call that has no answer.
    void record(std::string_view call, platform::Value arguments = {});
    /// A call that is answered on the next frame, after those made before it. It succeeds unless the device is offline
    /// or the script says otherwise.
    void answer(std::string_view call, platform::Value arguments, Handler handler);
    /// As answer(), for a call that needs no network.
    void answerOnDevice(std::string_view call, platform::Value arguments, Handler handler);
    /// As answer(), but where that would succeed, the player confirms or cancels on a sheet. Sheets come one at a time.
    void ask(std::string_view call, platform::Value arguments, SheetContent sheet, Handler handler);

protected:
    void onCreated() override;

private:
    struct Question {
        SheetContent sheet;
        Handler handler;
    };

    /// Nothing when neither the script nor the lack of a network settles the call.
    std::optional<Reply> settledReply(std::string_view call);
    void deliverLater(std::string_view call, platform::Value arguments, std::function<void()> deliver);
    void showNextSheet();
    void onChoice(bool confirmed);
    void keepSheetOnTop();
    void onKey(const platform::KeyEvent& event);

    SandboxOptions _options;
    /// The first one is on show.
    std::deque<Question> _questions;
    std::shared_ptr<Sheet> _sheet;
};

} // namespace host
