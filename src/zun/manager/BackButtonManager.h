#pragma once

#include "platform/core/Object.h"
#include "platform/core/Singletons.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class KeyEvent;
class Value;
} // namespace platform

namespace zun {

class IController;
class IHudView;

/// Answers the back key and Escape: closes the popup in front, or folds the HUD's settings fan, or asks whether to
/// quit the game or the level. It also holds the few facts about the screen that this depends on.
///
/// While a popup slides out nothing is in front, so a key pressed then asks its question of the scene in view, and the
/// question waits its turn behind the leaving popup. If that popup was the way to another scene, the question would
/// show over the next scene and act on it: a question still waiting when its scene is left is therefore dropped, and a
/// scene that is on its way out is asked nothing.
class BackButtonManager : public virtual platform::Object, public platform::Singleton<BackButtonManager> {
public:
    explicit BackButtonManager(platform::SingletonKey) {}

    /// While the preloader shows, every key is swallowed.
    bool blockBackButton = false;
    /// Written through enterScene().
    std::string currentSceneName;
    /// The name of the buy popup that was opened last.
    std::string lastKeyPopup;
    /// Its view is an IHudView.
    std::weak_ptr<IController> topHudController;

    /// Starts listening. Call it before anything else listens to keys, or a blocked key will reach that first.
    void init();
    void checkKeypress(const platform::KeyEvent& event);

    /// Every change of scene, but an overlay, calls it.
    void enterScene(std::string_view sceneName);
    /// The scene in view has decided to leave, as a level does once it has ended: the back key asks it nothing more.
    void leaveScene();

private:
    void goBack();
    void askOfScene(std::string_view popupName, const platform::Value& data);
    void dropWaitingQuestions();
    std::shared_ptr<IHudView> hudView() const;

    bool _sceneLeaving = false;
    /// What the back key asked of the scene in view, while something else was on screen.
    std::vector<std::weak_ptr<platform::DisplayObject>> _waitingQuestions;
};

} // namespace zun
