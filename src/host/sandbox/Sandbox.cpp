/*
 * Plays the part of the online services: it logs calls, settles each reply and hands it to the
 * caller's handler later, never within the call. answer(), answerOnDevice() and ask() differ in
 * how the reply comes about, but share deliverLater() for the log and the timing. A question that
 * the player must settle waits in _questions until its sheet has been shown and onChoice() has
 * turned the button into a reply. While a sheet is up, it is kept above the game and takes the
 * keys.
 */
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
    // The deep copy keeps the log as it was at the time of the call, even if the caller changes
    // the value afterwards.
    _options.script->_calls.push_back({std::string(call), arguments.deepCopy()});
}

void Sandbox::answer(std::string_view call, Value arguments, Handler handler) {
    // The reply is settled now, not on delivery, so a network that comes or goes in between makes
    // no difference.
    deliverLater(call, std::move(arguments), std::bind_front(std::move(handler), settledReply(call).value_or(Reply{})));
}

void Sandbox::answerOnDevice(std::string_view call, Value arguments, Handler handler) {
    const Reply reply = _options.script->takeReply(call).value_or(Reply{});
    deliverLater(call, std::move(arguments), std::bind_front(std::move(handler), reply));
}

void Sandbox::ask(std::string_view call, Value arguments, SheetContent sheet, Handler handler) {
    if (const auto reply = settledReply(call))
        return deliverLater(call, std::move(arguments), std::bind_front(std::move(handler), *reply));
    // The question joins the queue on delivery, so a scripted delay holds back the sheet and not
    // the reply to it.
    deliverLater(call, std::move(arguments), [this, question = Question{std::move(sheet), std::move(handler)}] {
        _questions.push_back(question);
        showNextSheet();
    });
}

std::optional<Reply> Sandbox::settledReply(std::string_view call) {
    auto reply = _options.script->takeReply(call);
    // The script comes first: a scripted success stands even without a network, and in ask() it
    // also spares the player the sheet.
    if (!reply && Device::instance().networkType() == NetworkType::None)
        reply = Reply{Reply::Outcome::Failure, std::string(NO_NETWORK)};
    return reply;
}

void Sandbox::deliverLater(std::string_view call, Value arguments, std::function<void()> deliver) {
    record(call, std::move(arguments));
    // A delayed call can be overtaken by calls made after it; those without a delay wait for the
    // next frame.
    if (const auto seconds = _options.script->takeDelay(call))
        rootClock().delayCall(*seconds, this, std::move(deliver));
    else
        FrameLoop::instance().nextFrame(guarded(this, std::move(deliver)));
}

void Sandbox::showNextSheet() {
    if (!_sheet && !_questions.empty())
        _sheet = Stage::instance().add<Sheet>(_questions.front().sheet, guarded(this, &Sandbox::onChoice));
}

void Sandbox::onChoice(bool confirmed) {
    // The handler is taken out before its question leaves the queue, and runs last, when the queue
    // and the sheet have already moved on. The old sheet must be let go before showNextSheet(),
    // which does nothing while one is set.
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
    // Every key stops here while a sheet is up, not just the two that cancel it.
    event.stopImmediatePropagation();
    if (event.key() == Key::Back || event.key() == Key::Escape)
        _sheet->choose(false);
}

} // namespace host
