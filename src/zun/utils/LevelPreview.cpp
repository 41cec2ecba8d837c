/*
 * Finds the level named in a web address: it decodes the address, splits what follows the first
 * question mark at the ampersands, and keeps the value of the last matching item.
 */
#include "zun/utils/LevelPreview.h"

#include "platform/services/UrlLoader.h"
#include "utils/Debug.h"
#include "utils/StringUtil.h"

namespace zun::LevelPreview {

std::optional<std::string> levelIdIn(std::string_view address) {
    constexpr std::string_view PREFIX = "level=";

    const auto decoded = platform::percentDecoded(address);
    const auto queryStart = decoded.find('?');
    if (queryStart == decoded.npos)
        return std::nullopt;
    utils::Debug::log("url:  " + decoded);

    std::string levelId;
    for (const auto& item : utils::StringUtil::split(decoded.substr(queryStart + 1), '&')) {
        if (item.starts_with(PREFIX)) {
            levelId = item.substr(PREFIX.size());
            utils::Debug::log("LEVEL:  " + levelId);
        }
    }
    // An empty last value overrides an earlier one, so "?level=3&level=" gives nothing.
    return levelId.empty() ? std::nullopt : std::optional(levelId);
}

} // namespace zun::LevelPreview
