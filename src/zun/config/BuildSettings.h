#pragma once

#include "platform/core/Singletons.h"

#include <array>
#include <string>

namespace zun {

/// Everything that differs from one edition or deployment to the next: switches, addresses, ids and keys.
///
/// Keys and secrets are empty here and must never be logged. A release keeps its values outside the repository, in
/// a file of assignments (`backend.apiKey = "...";`) that the CMake variable ZUN_BUILD_SETTINGS names.
/// A host or a test may change a setting before it starts the game.
struct BuildSettings : platform::Singleton<BuildSettings> {
    BuildSettings();

    std::string gameTitle = "Zun Cricket";
    /// Off in a build that runs inside a host page: it has no back key, and can preview a level.
    bool mobile = true;
    /// Typed on a keyboard, these five lower-case letters toggle the developer console.
    std::string consolePassSequence = "vizer";

    struct Social {
        std::string appId;
        std::string giftObjectId;
        std::string pageUrl = "https://social.example/zunzorvelklq";
        std::string graphUrl = "https://graph.social.example/";
        /// 600 x 600, for link posts and open-graph objects.
        std::string imageUrl = "https://assets.example/zun/icon.png";
        /// 600 x 314, for the share dialog.
        std::string shareImageUrl = "https://assets.example/zun/share.png";
    } social;

    struct Backend {
        std::string apiKey;
        std::string secretKey;
    } backend;

    struct WebApi {
        std::string url = "https://dev.example/zun/public/";
        std::string accessToken;
    } webApi;

    struct Store {
        std::string androidProductPrefix = "example.zun.cricket";
        std::string iosProductPrefix = "example.zun.cricket.ios";
        std::string googleLicensingKey;
    } store;

    /// Where the player is sent to rate the game.
    struct Rating {
        std::string iosPageUrl = "https://www.example/zun/rate";
        std::string amazonStoreUrl = "https://amazon.example";
        std::string amazonProductId = "ZUNCRICKET";
        std::string googleStoreUrl = "https://play.example";
        std::string googleApplicationId = "example.zun.cricket";
    } rating;

    struct GoogleGames {
        /// One for each region.
        std::array<std::string, 8> leaderboardIds;
        /// In the order of the achievement list.
        std::array<std::string, 26> achievementIds;
    } googleGames;

    struct AdvertAccount {
        std::string appId;
        std::string signature;
    };
    struct Adverts {
        AdvertAccount ios;
        AdvertAccount android;
        AdvertAccount kindle;
    } adverts;

    struct Analytics {
        std::string iosKey;
        std::string androidKey;
    } analytics;

    struct Attribution {
        std::string iosDeveloperKey;
        std::string appleAppId;
        /// One for each Android store variant.
        std::array<std::string, 5> androidDeveloperKeys;
    } attribution;
};

} // namespace zun
