#include "host/sandbox/Sandbox.h"

#include "platform/core/FrameLoop.h"
#include "platform/display/Stage.h"
#include "platform/services/Device.h"
#include "platform/services/KeyEvent.h"

namespace host {

using namespace platform;

Sandbox::Sandbox(SandboxOptions options) : _options(std::move(options)) {}

void Sandbox::onCreated() {
    // The sandbox is older than the game, so it hears a key first and can keep it from the game.
    Device::instance().addListener(KeyEvent::KEY_DOWN, this, &Sandbox::onKey);
    FrameLoop::instance().addListener(FrameLoop::ENTER_FRAME, this, &Sandbox::keepSheetOnTop);
}

bool Sandbox::offers(std::string_view feature) const {
    return !_options.script->_withheld.contains(feature);
}

void Sandbox::record(std::string_view call, Value arguments) {
    _options.script->_calls.push_back({std::string(call), arguments.deepCopy()});
}

void Sandbox::answer(std::string_view call, Value arguments, Handler handler) {
    submit(call, std::move(arguments), std::nullopt, std::move(handler));
}

void Sandbox::ask(std::string_view call, Value arguments, SheetContent sheet, Handler handler) {
    submit(call, std::move(arguments), std::move(sheet), std::move(handler));
}

void Sandbox::submit(std::string_view call, Value arguments, std::optional<SheetContent> sheet, Handler handler) {
    record(call, std::move(arguments));
    auto reply = _options.script->takeReply(call);
    if (!reply && Device::instance().networkType() == NetworkType::None)
        reply = Reply{Reply::Outcome::Failure, std::string(NO_NETWORK)};

    const auto deliver = [this, reply, sheet = std::move(sheet), handler = std::move(handler)] {
        if (reply || !sheet)
            return handler(reply.value_or(Reply{}));
        _questions.push_back({*sheet, handler});
        showNextSheet();
    };
    if (const auto seconds = _options.script->takeDelay(call))
        rootClock().delayCall(*seconds, this, deliver);
    else
        FrameLoop::instance().nextFrame(guarded(this, deliver));
}

void Sandbox::showNextSheet() {
    if (!_sheet && !_questions.empty())
        _sheet = Stage::instance().add<Sheet>(_questions.front().sheet, guarded(this, &Sandbox::onChoice));
}

void Sandbox::onChoice(bool confirmed) {
    const Handler handler = std::move(_questions.front().handler);
    _questions.pop_front();
    releaseLater(_sheet);
    showNextSheet();
    handler({confirmed ? Reply::Outcome::Success : Reply::Outcome::Cancelled});
}

void Sandbox::keepSheetOnTop() {
    // The game goes on behind the sheet, and puts its popups on top of the stage.
    if (_sheet && Stage::instance().children().back() != _sheet)
        Stage::instance().addChild(_sheet);
}

void Sandbox::onKey(const KeyEvent& event) {
    if (!_sheet)
        return;
    event.stopImmediatePropagation();
    if (event.key() == Key::Back || event.key() == Key::Escape)
        _sheet->choose(false);
}

} // namespace host
