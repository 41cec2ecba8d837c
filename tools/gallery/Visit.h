#pragma once

#include "host/graphics/Size.h"
#include "host/headless/HeadlessGame.h"
#include "platform/core/Value.h"

namespace gallery {

/// One run of the game, in which a chapter of the tour stops at the sights that it wants seen.
class Visit {
public:
    /// Called while a sight is on the stage.
    using Onlooker = std::function<void(std::string_view sightName, host::HeadlessHost&)>;

    /// How far the seasoned player has come: the next level offers every power-up and every booster.
    static constexpr int LEVELS_WON = 36;

    Visit(host::Size screen, Onlooker onlooker);

    /// Launches the game of a new player, without stepping it.
    void launch();
    /// Launches the game of a player with that many wins, and goes to the map.
    void launchToMap(int levelsWon = LEVELS_WON);
    /// The same, and connects the player to the sandbox's friends.
    void launchConnected();
    /// From the title to the popup that greets the player on the map.
    void pressPlay(int levelsWon);

    void show(std::string_view sightName);
    void showAfter(double seconds, std::string_view sightName);
    /// Waits for the popup and shows it, under its own name and that of the variant.
    host::Driver showPopup(std::string_view popupName, std::string_view variant = {});
    /// The same, and then closes it with the back key.
    void showAndDismiss(std::string_view popupName, std::string_view variant = {});
    /// The same for a popup that only a mishap or a long detour would bring up.
    void openAndShow(std::string_view popupName, const platform::Value& data = {}, std::string_view variant = {});
    /// Presses the back key, and lets whatever was open leave.
    void dismiss();

    host::HeadlessGame& game() { return *_game; }
    host::HeadlessHost& host() { return _game->host(); }
    host::Driver player() { return _game->driver(); }

    /// A chapter changes these before it launches the game.
    host::HeadlessOptions options;
    host::HeadlessGame::Preparation prepare;

private:
    Onlooker _onlooker;
    std::unique_ptr<host::HeadlessGame> _game;
};

} // namespace gallery
