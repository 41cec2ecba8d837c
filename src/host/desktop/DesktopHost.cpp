#include "host/desktop/DesktopHost.h"

#include "host/common/FolderPackage.h"
#include "host/common/FolderStoreMedium.h"
#include "host/common/MemoryCredentialStore.h"
#include "host/desktop/CurlUrlLoader.h"
#include "host/desktop/DesktopSystem.h"
#include "host/desktop/Letterbox.h"
#include "host/desktop/Mixer.h"
#include "host/graphics/Pictures.h"
#include "host/sandbox/Services.h"
#include "platform/assets/FallbackFont.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/Stage.h"
#include "platform/services/KeyEvent.h"

#include <SDL.h>
#include <fmt/format.h>

namespace host {

using namespace platform;

namespace {

namespace fs = std::filesystem;

constexpr const char* TITLE = "Zun Cricket";
constexpr Size DESIGN_SIZE{768, 1024};
constexpr Size SMALLEST_WINDOW{120, 120};
/// Once neither the picture nor the mouse has moved for so long, nobody will notice a slow frame.
constexpr int STILL_FRAMES_FOR_WARMING_UP = 15;
/// Later still, waking up is most of the work: the host then does so less often, and takes several steps at a time.
constexpr int STILL_FRAMES_FOR_DOZING = 120;
constexpr int STEPS_PER_DOZE = 4;

fs::path findPackage() {
    fs::path folder = FolderPackage::defaultFolder();
    std::error_code ignored;
    if (!fs::is_directory(folder / "assets", ignored))
        throw std::runtime_error(fmt::format("the game's assets are missing from {}", folder.string()));
    return folder;
}

/// A file that was asked for must work. The game can do without the default one, as it can without saving.
std::shared_ptr<Database> openSandboxDatabase(const Options& options) {
    if (options.sandboxDb)
        return std::make_shared<Database>(*options.sandboxDb);
    try {
        return std::make_shared<Database>(options.dataFolder() / "sandbox.db");
    } catch (const std::runtime_error& error) {
        System::instance().trace(fmt::format("The services will forget this run, since {}.", error.what()));
        return std::make_shared<Database>();
    }
}

/// The design size, or as much of it as leaves room for the window's frame.
Size defaultWindowSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return DESIGN_SIZE;
    const int height =
        std::min({DESIGN_SIZE.height, usable.h * 15 / 16, usable.w * DESIGN_SIZE.height / DESIGN_SIZE.width});
    return screenFor({DESIGN_SIZE.width, height});
}

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_KP_0:
        return Key::Keypad0;
    default:
        return std::nullopt;
    }
}

} // namespace

DesktopHost::DesktopHost(const Options& options)
    : _packageFolder(findPackage()),
      _dataFolder(options.dataFolder()),
      _window(_video, TITLE, options.size.value_or(defaultWindowSize())),
      _screen(screenFor(_window.pixelSize())),
      _device(std::make_shared<DesktopDevice>(options.device, options.online)) {
    SDL_SetWindowMinimumSize(_window.handle(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    Singletons::install<System>(std::make_shared<DesktopSystem>());
    Singletons::install<Device>(_device);
    Singletons::install<Package>(std::make_shared<FolderPackage>(_packageFolder));
    Singletons::install<ImageDecoder>(std::make_shared<SdlImageDecoder>());
    Singletons::install<StoreMedium>(std::make_shared<FolderStoreMedium>(_dataFolder));
    Singletons::install<CredentialStore>(std::make_shared<MemoryCredentialStore>());
    if (auto mixer = Mixer::open())
        Singletons::install<AudioOutput>(std::move(mixer));
    Singletons::install<UrlLoader>(std::make_shared<CurlUrlLoader>());
    installSandboxServices(options.device,
                           {openSandboxDatabase(options), fs::absolute(_dataFolder).lexically_normal()});
    setWindowIcon(_window, Package::instance().read("assets/icon.png").value_or(""));
    registerFallbackFont();
    // The application reads the size as it starts, and hears of it once it listens.
    Stage::instance().resizeScreen(_screen.width, _screen.height);
}

DesktopHost::~DesktopHost() {
    Singletons::reset();
}

void DesktopHost::start() {
    Stage::instance().resizeScreen(_screen.width, _screen.height);
    _device->dispatch(Device::INVOKE);
    _pacer = {};
}

void DesktopHost::runFrame() {
    const int steps = _pacer.waitForSteps(_stillFrames == STILL_FRAMES_FOR_DOZING ? STEPS_PER_DOZE : 1);
    // The overdue steps come before the input, so that what the input starts is seen from its beginning.
    step(steps - 1);
    const bool hadEvents = handleEvents();
    step(1);
    const bool drew = drawIfChanged();
    _stillFrames = hadEvents || drew ? 0 : std::min(_stillFrames + 1, STILL_FRAMES_FOR_DOZING);
    // A step that only waits on the one before, as a load does, need not wait for the clock as well: nobody sees it.
    if (!hadEvents && !drew && FrameLoop::instance().hasCallsForNextFrame())
        _pacer.hurry();
    if (_stillFrames >= STILL_FRAMES_FOR_WARMING_UP)
        _renderer.warmUp();
    _heap.tend(FrameLoop::instance().elapsedMilliseconds());
}

void DesktopHost::run() {
    start();
    while (!_device->exitRequested())
        runFrame();
    // A phone, too, sends an application to the background before it ends it.
    _device->setActive(false);
}

void DesktopHost::step(int steps) {
    for (; steps > 0 && !_device->exitRequested(); --steps)
        FrameLoop::instance().step();
}

bool DesktopHost::handleEvents() {
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0; any = true)
        handle(event);
    return any;
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return _device->exit();
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_KEYDOWN:
        return handleKey(event.key);
    case SDL_TEXTINPUT:
        return _device->dispatch(KeyEvent(Key::Character, event.text.text));
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0)
            return hover(stagePoint(event.motion.x, event.motion.y));
        return touch(TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
        return;
    default:
        return;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        _device->setActive(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    // Exposed, resized, restored or moved to another display: window events are too rare to be worth telling apart.
    _windowNeedsDrawing = true;
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    const auto key = keyFor(event.keysym.sym);
    // The keypad's 0 is a hot key: drop the digit that it types as well.
    if (key == Key::Keypad0)
        SDL_FlushEvent(SDL_TEXTINPUT);
    // A held back key must not close one popup after another.
    if (key && !(event.repeat != 0 && key == Key::Back))
        _device->dispatch(KeyEvent(*key));
}

void DesktopHost::hover(Point position) {
    Stage::instance().hover(position);
    _pointer.pointAt(Stage::instance().hitTest(position));
}

void DesktopHost::touch(TouchPhase phase, int windowX, int windowY) {
    Stage& stage = Stage::instance();
    const Rect area{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    const Point position = stagePoint(windowX, windowY);
    if (phase != TouchPhase::Began || area.contains(position))
        stage.touch(phase, position);
}

Point DesktopHost::stagePoint(int windowX, int windowY) const {
    const Rect area = letterbox(_screen, _window.size());
    const Stage& stage = Stage::instance();
    return {(windowX - area.x) * stage.stageWidth() / area.width,
            (windowY - area.y) * stage.stageHeight() / area.height};
}

bool DesktopHost::drawIfChanged() {
    if (_window.isMinimised())
        return false;
    Stage::instance().paint(_painted);
    if (!std::exchange(_windowNeedsDrawing, false) && _painted == _shown)
        return false;
    std::swap(_painted, _shown);
    // Lets go of the last scene's sheets before the next one's are loaded.
    _painted.clear();
    _renderer.draw(_shown, _screen, letterbox(_screen, _window.pixelSize()));
    _window.present();
    return true;
}

} // namespace host
