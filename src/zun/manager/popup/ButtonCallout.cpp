/*
 * Shows a callout beside a button and holds it by a weak reference only, which lets the next show
 * or hide close it without keeping it alive.
 */
#include "zun/manager/popup/ButtonCallout.h"

#include "platform/core/Singletons.h"

using namespace platform;

namespace zun::ButtonCallout {
namespace {

struct State {
    std::weak_ptr<Callout> callout;
};

} // namespace

CalloutPtr show(DisplayObjectPtr content, Button& origin, const CalloutOptions& options) {
    hideCallout();
    auto callout = Callout::show(std::move(content), origin, options);
    Singletons::get<State>().callout = callout;
    for (const auto signal : {Button::UP_STATE, Button::DOWN_STATE, Button::REMOVED_FROM_STAGE})
        origin.addListener(signal, callout.get(), &Callout::close);
    return callout;
}

void hideCallout() {
    // The reference is cleared before close runs, so a nested call finds nothing left.
    if (const auto callout = std::exchange(Singletons::get<State>().callout, {}).lock())
        callout->close();
}

} // namespace zun::ButtonCallout
