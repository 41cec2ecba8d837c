/*
 * Stores notifications as rows with a due time and announces them from a frame listener. Whatever
 * changes the rows ends in findNextDue(), which keeps the earliest due time in _nextDue, so that a
 * frame normally costs one comparison and no query. deliverDue() then reads the rows for that
 * time, reschedules or removes each, and dispatches RECEIVED.
 */
#include "host/sandbox/SandboxNotifications.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/System.h"

#include <fmt/format.h>

namespace host {

using namespace platform;

SandboxNotifications::SandboxNotifications(Sandbox& sandbox) : _sandbox(sandbox) {
    // The key spans both columns, so installations that share the database can use the same ids.
    // An empty repeat_seconds marks a notification that comes once.
    _sandbox.database().execute("CREATE TABLE IF NOT EXISTS notifications (installation TEXT, id INTEGER, due REAL, "
                                "repeat_seconds REAL, title TEXT, text TEXT, PRIMARY KEY (installation, id))");
    FrameLoop::instance().addListener(FrameLoop::ENTER_FRAME, this, &SandboxNotifications::deliverDue);
}

void SandboxNotifications::requestPermission() {
    _sandbox.record("notifications.requestPermission");
}

void SandboxNotifications::schedule(int id, double delaySeconds, std::string_view title, std::string_view text) {
    add(id, delaySeconds, /*repeats=*/false, title, text);
}

void SandboxNotifications::scheduleRepeating(int id, double intervalSeconds, std::string_view title,
                                             std::string_view text) {
    // The interval is also the first delay: nothing comes at once.
    add(id, intervalSeconds, /*repeats=*/true, title, text);
}

void SandboxNotifications::cancel(int id) {
    _sandbox.database().execute("DELETE FROM notifications WHERE installation = ? AND id = ?",
                                {_sandbox.installation(), id});
    findNextDue();
}

void SandboxNotifications::cancelAll() {
    _sandbox.database().execute("DELETE FROM notifications WHERE installation = ?", {_sandbox.installation()});
    findNextDue();
}

void SandboxNotifications::setBadgeNumber(int number) {
    _sandbox.record("notifications.setBadge", Value::map({{"number", number}}));
}

void SandboxNotifications::add(int id, double seconds, bool repeats, std::string_view title, std::string_view text) {
    // The clock counts milliseconds, so a delay of 90 seconds adds 90,000.
    const double due = System::instance().now() + seconds * 1000;
    // Scheduling an id again replaces the pending notification with that id instead of adding a
    // second one.
    _sandbox.database().execute("INSERT OR REPLACE INTO notifications VALUES (?, ?, ?, ?, ?, ?)",
                                {_sandbox.installation(), id, due, repeats ? Value(seconds) : Value(), title, text});
    findNextDue();
}

void SandboxNotifications::deliverDue() {
    if (!_nextDue || System::instance().now() < *_nextDue)
        return;
    // The query goes by the earliest due time, not by the present. With rows due at 1000 and 2000
    // and the clock at 5000, this frame delivers the first and the next frame the second. The time
    // is cleared first, so that if no row matches, the query is not repeated on every frame;
    // otherwise the calls in the loop set it anew.
    const double dueTime = *_nextDue;
    _nextDue.reset();
    const auto due =
        _sandbox.database().query("SELECT * FROM notifications WHERE installation = ? AND due <= ? ORDER BY due",
                                  {_sandbox.installation(), dueTime});
    for (const Value& notification : due) {
        const int id = notification["id"].toInt();
        const std::string title = notification["title"].toText();
        const std::string text = notification["text"].toText();
        // A repeat counts from its delivery, not from when it was due: a 60-second one that is
        // delivered 5 seconds late comes again 65 seconds after its old due time. The row is dealt
        // with before the dispatch, so a listener that reschedules or cancels this id has the last
        // word.
        if (const Value interval = notification["repeat_seconds"]; interval.isNumber())
            scheduleRepeating(id, interval.toNumber(), title, text);
        else
            cancel(id);
        System::instance().trace(fmt::format("Notification from {}: {}", title, text));
        dispatch(RECEIVED);
    }
}

void SandboxNotifications::findNextDue() {
    // Without rows, min() yields null, which is not a number, and _nextDue becomes empty.
    const Value due = _sandbox.database().scalar("SELECT min(due) FROM notifications WHERE installation = ?",
                                                 {_sandbox.installation()});
    _nextDue = due.isNumber() ? std::optional(due.toNumber()) : std::nullopt;
}

} // namespace host
