#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singletons.h"
#include "platform/core/Timer.h"
#include "socialTemplate/resources/common/Section.h"
#include "utils/sounds/SoundObject.h"

namespace socialTemplate {

/// Keeps a snapshot of the framework's items and machines in the local store, at most a second behind them.
/// It switches itself on for the first launch of an installation only. A write that fails is logged and dropped.
class AccountCache : public virtual platform::Object, public platform::Singleton<AccountCache> {
public:
    static constexpr double DEFAULT_VOLUME = 0.5;

    utils::SoundTransform soundsTransform{DEFAULT_VOLUME};
    utils::SoundTransform musicTransform{DEFAULT_VOLUME};

    /// Throws when there is a cache already.
    AccountCache();

    /// May be called before the bank and the state-machine manager exist.
    void init(platform::EventDispatcher& dispatcher);
    bool isNewUser() const { return _isNewUser; }
    bool enabled() const { return _flushTimer.running(); }
    void setEnabled(bool enabled);

    /// The snapshot as it would be written now.
    platform::Value dumpData() const;
    /// The snapshot in the store; absent or null when there is none.
    platform::Value getCookieData() const;
    void forceFlushData();
    /// Stores the given snapshot, and disables the cache so that it stays.
    void forceSaveData(const platform::Value& snapshot);
    /// The next launch is a first one again.
    void deletePlayer();

    /// The password goes to the device's credential store and nowhere else; without one it is not kept.
    void saveLoginAndPass(std::string_view login, std::string_view password);
    OptionalText userLogin() const;
    OptionalText userPass() const;

    /// Read from the stored snapshot.
    bool spellOneClickCast();
    void setSpellOneClickCast(bool oneClick);

private:
    static constexpr double FLUSH_MILLISECONDS = 1000;

    void onAccountChanged();
    void flushIfDirty();

    platform::Timer _flushTimer{FLUSH_MILLISECONDS};
    bool _isNewUser = false;
    bool _dirty = false;
    bool _oneClickCast = false;
};

} // namespace socialTemplate
