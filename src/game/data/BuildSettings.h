#pragma once

#include "platform/core/Instance.h"

#include <string>

namespace hd {

/// The addresses, keys and ids that differ from one installation to the next. Each defaults to the CMake cache variable
/// HAUNTDASH_<NAME>, which the environment variable of the same name overrides. What has no address is not offered.
struct BuildSettings {
    static BuildSettings fromEnvironment();

    /// Backend, rooms and the maker's scripts, without a final "/".
    std::string serverUrl;
    /// A further certificate to trust.
    std::string caFile;
    std::string apiKey;
    std::string secretKey;
    std::string makerUser;
    std::string makerPassword;
    std::string chatHost;
    std::string chatPort;
    /// Completes the e-mail address of a new account, which otherwise has none.
    std::string mailDomain;

    /// The language at first, when it is not to be the system's.
    std::string locale;

    /// Where the help screen's letter goes.
    std::string supportEmail;
    /// The two web addresses of the credits, as they are to be shown.
    std::string makerSite;
    std::string publisherSite;
    /// The link under the world cup's rules.
    std::string worldCupSite;

    std::string facebookAppId;
    std::string appleAppId;
    std::string appStoreHost;
    std::string googlePlayAppId;

    /// Where the friends' pictures come from, without a final "/".
    std::string facebookGraphUrl;
    /// The last line of a tweet.
    std::string shareLink;
    /// The link and the picture of a post on Facebook.
    std::string gameSite;
    std::string gamePicture;

    std::string adMobPublisherId;
    /// Each is a pair, for Android and iOS, joined by a comma.
    std::string adMobInterstitialUnits;
    std::string adMobVideoUnits;
    std::string adMobAmazonInterstitialUnit;
    std::string adMobAmazonVideoUnit;

    std::string playGamesSoloBoard;
    std::string playGamesVsWorldBoard;
};

/// The settings that this run was started with.
struct ActiveBuildSettings final : BuildSettings, Instance<ActiveBuildSettings> {
    explicit ActiveBuildSettings(BuildSettings settings) : BuildSettings(std::move(settings)) {}
};

inline const BuildSettings& buildSettings() {
    return ActiveBuildSettings::instance();
}

} // namespace hd
