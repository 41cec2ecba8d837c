#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singletons.h"

namespace zun {

class GameManager;

/// The application. It sends Event::COMPLETE when it is set up and begins to load.
class Main : public platform::EventDispatcher, public platform::Singleton<Main> {
public:
    /// Starts the game on a host that has installed its interfaces and given the stage its screen size.
    /// From then on the game runs on the frame loop, until the singletons are reset.
    static Main& launch();

    explicit Main(platform::SingletonKey) {}

    GameManager& gameManager() { return *_gameManager; }

private:
    void setUp();
    void goFullScreen();
    void onGameManagerComplete();

    std::shared_ptr<GameManager> _gameManager;
};

} // namespace zun
