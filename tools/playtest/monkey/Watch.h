#pragma once

#include "host/headless/LevelDriver.h"
#include "playtest/monkey/Tally.h"
#include "zun/data/MapData.h"

namespace playtest {

/// Looks over the monkey's shoulder for one run of the game, from its launch to its end. It notes what was reached,
/// and throws when the profile breaks a rule. Make it with create(), once the game has loaded its profile.
class Watch : public virtual platform::Object {
public:
    /// The progress is that which the installation is known to have stored.
    Watch(host::HeadlessHost& host, const host::LevelDriver& level, Tally& tally, const zun::MapData& progress);

    const zun::MapData& progress() const { return _progress; }

protected:
    void onCreated() override;

private:
    void onFrame();
    void noteScene();
    void notePopup();
    void onProgressOfferAnswered(const platform::Value& outcome);
    void noteLevelEnds();
    void noteLoggedErrors();
    void checkLivesAndCoins();
    void checkStocks();
    void checkProgress();

    host::HeadlessHost& _host;
    const host::LevelDriver& _level;
    Tally& _tally;

    zun::MapData _progress;
    std::string _scene;
    std::weak_ptr<platform::DisplayObject> _popup;
    /// The player has taken the progress from the backend, which may be less than the installation's.
    bool _restoring = false;
    std::size_t _levelEnds = 0;
    int _coins = 0;
    std::map<std::string_view, int> _powerUps;
};

} // namespace playtest
