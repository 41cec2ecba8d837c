/*
 * Installs the services that the game finds through Singletons, then runs it only as far as it is
 * told to. The set is shared by the whole process and the destructor resets it, so two hosts must
 * not overlap. Time passes through step(), and keys go in through the device.
 */
#include "host/headless/HeadlessHost.h"

#include "host/common/MemoryCredentialStore.h"
#include "host/graphics/Pictures.h"
#include "host/headless/Camera.h"
#include "host/sandbox/Services.h"
#include "platform/assets/FallbackFont.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace host {

using platform::FrameLoop;
using platform::Singletons;

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : _system(std::make_shared<HeadlessSystem>(options.seed, options.startTime)),
      _device(std::make_shared<HeadlessDevice>(options.device, options.online)),
      _stores(options.stores),
      _script(options.sandbox.script) {
    Singletons::install<platform::System>(_system);
    Singletons::install<platform::Device>(_device);
    Singletons::install<platform::Package>(_package);
    Singletons::install<platform::AudioOutput>(_audio);
    Singletons::install<platform::StoreMedium>(_stores);
    Singletons::install<platform::CredentialStore>(std::make_shared<MemoryCredentialStore>());
    Singletons::install<platform::ImageDecoder>(std::make_shared<SdlImageDecoder>());
    installSandboxServices(options.device, options.sandbox);
    platform::registerFallbackFont();
    platform::Stage::instance().resizeScreen(options.screenWidth, options.screenHeight);
}

HeadlessHost::~HeadlessHost() {
    Singletons::reset();
}

void HeadlessHost::step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        FrameLoop::instance().step();
}

// Rounds up to whole frames: at 60 steps a second, 0.51 seconds make 31. The tolerance keeps a
// rounding error just above a whole number from adding a frame.
void HeadlessHost::advance(double seconds) {
    step(static_cast<int>(std::ceil((seconds - platform::TIME_TOLERANCE) * FrameLoop::STEPS_PER_SECOND)));
}

void HeadlessHost::pressKey(platform::Key key) {
    _device->dispatch(platform::KeyEvent(key));
}

// Sends one event for each char, in order, with no step in between.
void HeadlessHost::type(std::string_view text) {
    for (const char& character : text)
        _device->dispatch(platform::KeyEvent(platform::Key::Character, {&character, 1}));
}

Screenshot HeadlessHost::screenshot() {
    // The camera brings up video, window and renderer, so it is made for the first picture and
    // then kept.
    if (!_camera)
        _camera = std::make_unique<Camera>();
    return _camera->shoot();
}

} // namespace host
