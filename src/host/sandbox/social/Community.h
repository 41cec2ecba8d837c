#pragma once

#include "host/sandbox/Sandbox.h"

namespace host {

/// The people of the sandbox's social network: one player, who is the same on every installation, and eight invented
/// friends. It keeps who is logged in where, and the requests that these people send each other.
class Community {
public:
    static constexpr std::string_view PLAYER_ID = "100";
    /// Withholding this feature keeps the friends from sending requests of their own accord.
    static constexpr std::string_view DAILY_REQUESTS = "social.dailyRequests";

    struct Person {
        std::string id;
        std::string name;
        /// A friend who has won no level does not have the game.
        int levelsWon = 0;
    };

    struct Request {
        std::string id;
        Person sender;
        std::string message;
        std::string data;
    };

    explicit Community(Sandbox& sandbox);

    std::optional<Person> find(std::string_view id) const;
    std::vector<Person> friends() const;

    /// On this installation.
    bool isLoggedIn() const;
    void setLoggedIn(bool loggedIn);
    /// Empty while logged out. It is new in every run, and never stored.
    std::string accessToken() const { return isLoggedIn() ? _accessToken : ""; }
    bool accepts(std::string_view token) const { return !token.empty() && token == accessToken(); }

    bool isGranted(std::string_view permission) const;
    void grant(std::string_view permission);

    /// A request like one that is still waiting is dropped.
    void send(std::string_view senderId, std::string_view recipientId, std::string_view data, std::string_view message);
    /// Has a friend send the player a request of the game's: a "Gift", an "AskFor" or an "Invite".
    void sendToPlayer(std::string_view senderId, std::string_view type);
    /// Has some friends write to the player, once a day.
    void sendDailyRequests();
    /// In the order in which they came.
    std::vector<Request> inboxOf(std::string_view recipientId) const;
    /// False when the player has no such request.
    bool deleteRequest(std::string_view requestId);

private:
    Sandbox& _sandbox;
    Database& _database;
    std::string _accessToken;
};

} // namespace host
