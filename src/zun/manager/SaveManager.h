#pragma once

#include "platform/core/Object.h"
#include "platform/core/Singletons.h"

#include <string_view>

namespace zun {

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

    void saveDataOnBackend();
    /// Offers the backend's copy if another installation wrote it. The callback runs however the check ends.
    void loadDataFromBackend(std::function<void()> callback);
    /// The title scene waits for the end of the next backend check.
    bool initStartScene = false;

private:
    void onSave();
    void onClear();
    void enterDeferredTitleScene();

    bool _loaded = false;
};

} // namespace zun
