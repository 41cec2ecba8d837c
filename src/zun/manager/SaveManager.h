#pragma once

#include "platform/core/Object.h"
#include "platform/core/Singletons.h"
#include "platform/core/Value.h"

#include <string_view>

namespace zun {

class ApiResponseEvent;

/// Keeps the player's profile in the local store: it writes all of it on every SAVE, reads it on LOAD and empties
/// the store on CLEAR. It also mirrors the profile to the backend for a player who is logged in.
class SaveManager : public virtual platform::Object, public platform::Singleton<SaveManager> {
public:
    /// The name of the local store.
    static constexpr std::string_view APP_NAME = "zunMobile";

    explicit SaveManager(platform::SingletonKey);

    /// Sends no event. Until it has run nothing is saved, lest the defaults replace a stored profile.
    void loadData();
    /// Keeps a diagnostic text in the store.
    void saveTraceData(std::string_view text);

    /// Adds a copy of the local store, less what belongs to this device, to the player's copies on the backend.
    void saveDataOnBackend();
    /// Offers the backend's copy if another installation wrote it. The callback runs however the check ends.
    void loadDataFromBackend(std::function<void()> callback);
    /// The title scene waits for the end of the next backend check.
    bool initStartScene = false;

private:
    void onSave();
    void onClear();
    void onCopiesFound(const ApiResponseEvent& event);
    void onProgressPopupHidden(const platform::Value& outcome);
    void restore(const platform::Value& copy);
    void enterDeferredTitleScene();

    bool _loaded = false;
    int _saveCounter = 0;
};

} // namespace zun
