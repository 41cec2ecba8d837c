/*
 * Reads a profile from a raw record, with a default for each field that may be missing, and builds
 * the picture address from the uid.
 */
#include "socialTemplate/resources/dataBank/FriendData.h"

#include "platform/services/UrlLoader.h"
#include "zun/config/BuildSettings.h"

#include <fmt/format.h>

using namespace platform;

namespace socialTemplate {
namespace {

constexpr std::string_view NO_UID = "0";

} // namespace

FriendData::FriendData(const Value& raw, bool owner, bool specialUser)
    : uid(raw["uid"].textOr(NO_UID)),
      pictureUrl(uid == NO_UID ? "" : generateUserPictureUrl(uid)),
      firstName(raw["first_name"].textOr()),
      lastName(raw["last_name"].textOr()),
      isSpecialUser(specialUser),
      isOwner(owner),
      level(raw.get("userLevel", 1).toInt()),
      xp(raw.get("XP", 0).toNumber()),
      lastUnlockedLocation(raw["lastUnlockedLocation"].textOr()),
      lastUnlockedLocationTime(raw.get("lastUnlockedLocationTime", 0).toNumber()) {}

std::string FriendData::generateUserPictureUrl(std::string_view uid) {
    // Encoded so that a character such as "/" or "?" in the uid cannot change the path.
    return fmt::format("{}{}/picture?type=square", zun::BuildSettings::instance().social.graphUrl, percentEncoded(uid));
}

} // namespace socialTemplate
