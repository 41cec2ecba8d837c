#pragma once

#include <string>

namespace zun {

/// The player's own profile on the social network.
struct UserProfile {
    std::string id;
    std::string name;

    bool operator==(const UserProfile&) const = default;
};

/// One of the player's friends on the social network.
struct FriendRecord {
    std::string id;
    std::string name;
    /// The address of the friend's picture.
    std::string picture;
    /// The friend has the game.
    bool installed = false;

    bool operator==(const FriendRecord&) const = default;
};

} // namespace zun
