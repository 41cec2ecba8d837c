#include "host/headless/HeadlessHost.h"

#include "platform/core/FrameLoop.h"

#include <cmath>

namespace host {

using platform::FrameLoop;
using platform::Singletons;

HeadlessHost::HeadlessHost() : _system(std::make_shared<HeadlessSystem>()) {
    Singletons::install<platform::System>(_system);
}

HeadlessHost::~HeadlessHost() {
    Singletons::reset();
}

void HeadlessHost::step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        FrameLoop::instance().step();
}

void HeadlessHost::advance(double seconds) {
    step(static_cast<int>(std::ceil((seconds - platform::TIME_TOLERANCE) * FrameLoop::STEPS_PER_SECOND)));
}

} // namespace host
