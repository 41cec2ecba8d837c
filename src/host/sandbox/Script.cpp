/*
 * Keeps the outcomes and delays that a test sets for coming calls, and hands each one out once, by
 * the name of the call. Replies and delays lie in separate queues, so one call can have both, and
 * taking one leaves the other in place. The reading methods walk the record of calls from its
 * start and return copies, which a later forgetCalls() does not touch.
 */
#include "host/sandbox/Script.h"

namespace host {

using platform::Value;

namespace {

template <class T>
std::optional<T> takeOldest(std::multimap<std::string, T, std::less<>>& entries, std::string_view key) {
    // Entries with equal keys keep their order of insertion in a multimap, so the first of them is
    // the oldest. After confirmNext and then failNext for one name, the first take gives the
    // success, the second the failure and the third nothing.
    const auto oldest = entries.lower_bound(key);
    // For a missing key lower_bound() gives the next greater one, so the key itself must be
    // compared too.
    if (oldest == entries.end() || oldest->first != key)
        return std::nullopt;
    return std::move(entries.extract(oldest).mapped());
}

} // namespace

void Script::confirmNext(std::string_view call) {
    _replies.emplace(call, Reply{Reply::Outcome::Success});
}

void Script::cancelNext(std::string_view call) {
    _replies.emplace(call, Reply{Reply::Outcome::Cancelled});
}

void Script::failNext(std::string_view call, std::string_view reason) {
    _replies.emplace(call, Reply{Reply::Outcome::Failure, std::string(reason)});
}

void Script::delayNext(std::string_view call, double seconds) {
    _delays.emplace(call, seconds);
}

std::vector<Value> Script::calls(std::string_view call) const {
    std::vector<Value> matches;
    for (const Call& made : _calls)
        if (made.name == call)
            matches.push_back(made.arguments);
    return matches;
}

std::vector<std::string> Script::arguments(std::string_view call, std::string_view argument) const {
    std::vector<std::string> texts;
    for (const Value& made : calls(call))
        texts.push_back(made[argument].toText());
    return texts;
}

std::vector<std::string> Script::callNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const Call& made : _calls)
        if (made.name.starts_with(prefix))
            names.push_back(made.name);
    return names;
}

std::optional<Reply> Script::takeReply(std::string_view call) {
    return takeOldest(_replies, call);
}

std::optional<double> Script::takeDelay(std::string_view call) {
    return takeOldest(_delays, call);
}

} // namespace host
