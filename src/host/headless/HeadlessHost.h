#pragma once

#include "host/headless/HeadlessDevice.h"
#include "host/headless/HeadlessPackage.h"
#include "host/headless/HeadlessSystem.h"
#include "host/headless/MemoryStoreMedium.h"
#include "host/headless/RecordingAudio.h"
#include "host/sandbox/SandboxOptions.h"
#include "platform/services/KeyEvent.h"

namespace host {

class Camera;
struct Screenshot;

/// The device that a headless host stands in for. A copy shares the stores, so it describes the same installation.
struct HeadlessOptions {
    DeviceKind device = DeviceKind::Android;
    bool online = true;
    int screenWidth = 768;
    int screenHeight = 1024;
    std::uint32_t seed = 1;
    double startTime = HeadlessSystem::DEFAULT_START_TIME;
    std::shared_ptr<MemoryStoreMedium> stores = std::make_shared<MemoryStoreMedium>();
    /// For a second installation on the same services, keep this but for its name, and take new stores.
    SandboxOptions sandbox = {};
};

/// Gives the platform a body without a window: time passes only when it is stepped.
/// There is one at a time, and destroying it tears down everything that ran on it.
class HeadlessHost {
public:
    explicit HeadlessHost(const HeadlessOptions& options = {});
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;
    ~HeadlessHost();

    void step(int frames = 1);
    /// Steps as many frames as it takes for that much time to pass.
    void advance(double seconds);

    void pressKey(platform::Key key);
    /// Presses one key for each character of an ASCII text.
    void type(std::string_view text);

    /// Draws the stage with the real renderer. Camera.h has the result's type.
    Screenshot screenshot();

    HeadlessSystem& system() { return *_system; }
    HeadlessDevice& device() { return *_device; }
    HeadlessPackage& package() { return *_package; }
    RecordingAudio& audio() { return *_audio; }
    MemoryStoreMedium& stores() { return *_stores; }
    Script& script() { return *_script; }

private:
    std::shared_ptr<HeadlessSystem> _system;
    std::shared_ptr<HeadlessDevice> _device;
    std::shared_ptr<HeadlessPackage> _package = std::make_shared<HeadlessPackage>();
    std::shared_ptr<RecordingAudio> _audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<MemoryStoreMedium> _stores;
    std::shared_ptr<Script> _script;
    std::unique_ptr<Camera> _camera;
};

} // namespace host
