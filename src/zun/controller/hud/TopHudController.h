#pragma once

#include "zun/interfaces/IController.h"

namespace zun {

class TopHudView;

/// Keeps the top HUD's counters up to date, and leads the player who quits a level through the two popups on the way.
/// It is made on the first entry to the map and stays. Scene data: {customizeSceneName}, the face to show.
class TopHudController : public IController {
public:
    TopHudController();

    void init(const platform::Value& data) override;
    std::shared_ptr<BaseView> currentView() const override;
    void clean() override;

    void showHud(bool visible);

protected:
    void onCreated() override;

private:
    void showLives();
    void showInboxCount();
    void showCountdown(const platform::Value& nextLifeTime);
    void hideCountdown();
    void onLockHud(const platform::Value& data);

    void askToQuit();
    void onQuitAnswered(const platform::Value& outcome);
    void onReplayAnswered(const platform::Value& outcome);

    std::shared_ptr<TopHudView> _currentView;
};

} // namespace zun
