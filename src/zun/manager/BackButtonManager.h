#pragma once

#include "platform/core/Object.h"
#include "platform/core/Singletons.h"

#include <string>

namespace platform {
class KeyEvent;
}

namespace zun {

class IController;
class IHudView;

/// Answers the back key and Escape: closes the popup in front, or folds the HUD's settings fan, or asks whether to
/// quit the game or the level. It also holds the few facts about the screen that this depends on.
class BackButtonManager : public virtual platform::Object, public platform::Singleton<BackButtonManager> {
public:
    explicit BackButtonManager(platform::SingletonKey) {}

    /// While the preloader shows, every key is swallowed.
    bool blockBackButton = false;
    std::string currentSceneName;
    /// The name of the buy popup that was opened last.
    std::string lastKeyPopup;
    /// Its view is an IHudView.
    std::weak_ptr<IController> topHudController;

    /// Starts listening. Call it before anything else listens to keys, or a blocked key will reach that first.
    void init();
    void checkKeypress(const platform::KeyEvent& event);

private:
    void goBack();
    std::shared_ptr<IHudView> hudView() const;
};

} // namespace zun
