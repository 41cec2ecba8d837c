/*
 * Collects kind and name pairs in a set, so repeats count once; the set is a singleton's state and
 * goes with Singletons::reset().
 */
#include "platform/core/MissingAssets.h"

#include "platform/core/Singletons.h"

#include <fmt/format.h>

namespace platform::MissingAssets {
namespace {

struct State {
    std::set<std::string> entries;
};

} // namespace

void note(std::string_view kind, std::string_view name) {
    Singletons::get<State>().entries.insert(fmt::format("{} {}", kind, name));
}

const std::set<std::string>& all() {
    return Singletons::get<State>().entries;
}

} // namespace platform::MissingAssets
