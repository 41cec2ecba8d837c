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
    std::string supportPageUrl = "https://www.example/support/";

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

    /// The store issues these ids. Until it has, any will do that differ from each other.
    struct GoogleGames {
        /// One for each region.
        std::array<std::string, 8> leaderboardIds{
            "gpg_chennai_scores", "gpg_delhi_scores",    "gpg_punjab_scores",    "gpg_kolkata_scores",
            "gpg_mumbai_scores",  "gpg_banglore_scores", "gpg_rajasthan_scores", "gpg_hyderabad_scores",
        };
        /// In the order of the achievement list.
        std::array<std::string, 26> achievementIds{
            "gpg_drafted",
            "gpg_chennai_tour",
            "gpg_delhi_tour",
            "gpg_punjab_tour",
            "gpg_kolkata_tour",
            "gpg_mumbai_tour",
            "gpg_banglore_tour",
            "gpg_rajasthan_tour",
            "gpg_hyderabad_tour",
            "gpg_chennai_champion",
            "gpg_delhi_champion",
            "gpg_punjab_champion",
            "gpg_kolkata_champion",
            "gpg_mumbai_champion",
            "gpg_banglore_champion",
            "gpg_rajasthan_champion",
            "gpg_hyderabad_champion",
            "gpg_upcoming_star",
            "gpg_all_i_need_is_a_friend",
            "gpg_my_heart_is_your_heart",
            "gpg_all_the_love_i_can_give",
            "gpg_i_will_not_stop_giving",
            "gpg_i_love_presents",
            "gpg_i_love_more_presents",
            "gpg_i_love_all_presents",
            "gpg_tour_de_force",
        };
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
