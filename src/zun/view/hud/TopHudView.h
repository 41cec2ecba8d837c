#pragma once

#include "platform/display/TextField.h"
#include "zun/interfaces/IHudView.h"
#include "zun/view/base/BaseView.h"

#include <functional>

namespace zun {

class SettingsFan;

/// The controls that stay over the map and over a level. The map face has the bar of lives, coins and messages and the
/// more-games button; both faces have the gear with its fan, whose last button opens the settings or quits the level.
class TopHudView : public BaseView, public IHudView {
public:
    /// The player has pressed the quit button.
    static constexpr std::string_view SHOW_GAMEPLAY_SETTINGS_POPUP = "SHOW_GAMEPLAY_SETTINGS_POPUP";

    TopHudView();

    void createView(std::string_view sceneName);
    void clean() override;

    void customizeHud(std::string_view sceneName) override;
    void updateHardCurrencyHud() override;
    bool settingsButtonVisibleState() const override;
    void resetSettingsButtonView(bool animate) override;

    // The texts that the controller writes; they exist from createView() on.
    platform::TextField& heartsNumberText() const { return *_heartsNumberText; }
    platform::TextField& refillLabel() const { return *_refillLabel; }
    platform::TextField& messageLabel() const { return *_messageLabel; }

private:
    platform::DisplayObjectPtr addVeil(platform::Sprite& hud);
    void addTopBarButtons();
    void addFanButtons();
    void addLabels();

    void addButton(platform::Sprite& group, platform::Point size, std::function<void()> action);
    /// The fan folds after the action.
    void addFanButton(std::string_view name, std::function<void()> action);
    /// Selected means muted.
    void addMuteToggle(std::string_view name, std::string_view onSkin, std::string_view mutedSkin, bool muted,
                       void (*setMuted)(bool));
    void onGearHandler();

    platform::SpritePtr _topHud;
    platform::SpritePtr _bottomHud;
    platform::SpritePtr _moreGames;
    std::shared_ptr<SettingsFan> _fan;
    platform::TextFieldPtr _heartsNumberText;
    platform::TextFieldPtr _refillLabel;
    platform::TextFieldPtr _coinsLabel;
    platform::TextFieldPtr _messageLabel;
};

} // namespace zun
