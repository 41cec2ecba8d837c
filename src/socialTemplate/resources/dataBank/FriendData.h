#pragma once

#include "platform/core/Value.h"

namespace socialTemplate {

/// The profile of a friend, or of the player.
struct FriendData {
    explicit FriendData(const platform::Value& raw, bool owner = false, bool specialUser = false);

    static std::string generateUserPictureUrl(std::string_view uid);

    const std::string uid;
    /// Empty for a record without a uid of its own.
    const std::string pictureUrl;
    const std::string firstName;
    const std::string lastName;
    const bool isSpecialUser;
    bool isOwner;
    int level;
    double xp;
    std::string lastUnlockedLocation;
    double lastUnlockedLocationTime;

    std::string userName() const { return firstName + " " + lastName; }
    std::string toString() const { return "[" + uid + "]"; }
};

using FriendDataPtr = std::shared_ptr<FriendData>;

} // namespace socialTemplate
