/*
 * Collects the settings in one pass over a table that ties each variable name to the string it
 * fills. A value comes from the process environment if the variable is set there, else from
 * `BUILD_DEFAULTS`, else it stays empty. Nothing is checked or reported here, and later changes to
 * the environment do not reach a struct already returned.
 */
#include "game/data/BuildSettings.h"

#include "BuildDefaults.h"

#include <cstdlib>

namespace hd {

namespace {

// The pointer to member lets one loop fill every field. A field of `BuildSettings` without a row
// here stays empty.
struct Setting {
    const char* name;
    std::string BuildSettings::*field;
};

// Keep the list in src/CMakeLists.txt in step with this one.
constexpr Setting SETTINGS[] = {
    {"HAUNTDASH_SERVER_URL", &BuildSettings::serverUrl},
    {"HAUNTDASH_CA_FILE", &BuildSettings::caFile},
    {"HAUNTDASH_API_KEY", &BuildSettings::apiKey},
    {"HAUNTDASH_SECRET_KEY", &BuildSettings::secretKey},
    {"HAUNTDASH_MAKER_USER", &BuildSettings::makerUser},
    {"HAUNTDASH_MAKER_PASSWORD", &BuildSettings::makerPassword},
    {"HAUNTDASH_CHAT_HOST", &BuildSettings::chatHost},
    {"HAUNTDASH_CHAT_PORT", &BuildSettings::chatPort},
    {"HAUNTDASH_MAIL_DOMAIN", &BuildSettings::mailDomain},
    {"HAUNTDASH_LOCALE", &BuildSettings::locale},
    {"HAUNTDASH_SUPPORT_EMAIL", &BuildSettings::supportEmail},
    {"HAUNTDASH_MAKER_SITE", &BuildSettings::makerSite},
    {"HAUNTDASH_PUBLISHER_SITE", &BuildSettings::publisherSite},
    {"HAUNTDASH_WORLD_CUP_SITE", &BuildSettings::worldCupSite},
    {"HAUNTDASH_FACEBOOK_APP_ID", &BuildSettings::facebookAppId},
    {"HAUNTDASH_APPLE_APP_ID", &BuildSettings::appleAppId},
    {"HAUNTDASH_APP_STORE_HOST", &BuildSettings::appStoreHost},
    {"HAUNTDASH_GOOGLE_PLAY_APP_ID", &BuildSettings::googlePlayAppId},
    {"HAUNTDASH_FACEBOOK_GRAPH_URL", &BuildSettings::facebookGraphUrl},
    {"HAUNTDASH_SHARE_LINK", &BuildSettings::shareLink},
    {"HAUNTDASH_GAME_SITE", &BuildSettings::gameSite},
    {"HAUNTDASH_GAME_PICTURE", &BuildSettings::gamePicture},
    {"HAUNTDASH_ADMOB_PUBLISHER_ID", &BuildSettings::adMobPublisherId},
    {"HAUNTDASH_ADMOB_INTERSTITIAL_UNITS", &BuildSettings::adMobInterstitialUnits},
    {"HAUNTDASH_ADMOB_VIDEO_UNITS", &BuildSettings::adMobVideoUnits},
    {"HAUNTDASH_ADMOB_AMAZON_INTERSTITIAL_UNIT", &BuildSettings::adMobAmazonInterstitialUnit},
    {"HAUNTDASH_ADMOB_AMAZON_VIDEO_UNIT", &BuildSettings::adMobAmazonVideoUnit},
    {"HAUNTDASH_PLAY_GAMES_SOLO_BOARD", &BuildSettings::playGamesSoloBoard},
    {"HAUNTDASH_PLAY_GAMES_VS_WORLD_BOARD", &BuildSettings::playGamesVsWorldBoard},
};

std::string_view valueOf(const char* name) {
    // A variable that is set but empty still counts, so it can blank out a default. The view
    // points into the environment's own storage; the caller copies it into a string at once.
    if (const char* overridden = std::getenv(name))
        return overridden;
    for (const auto& [known, value] : BUILD_DEFAULTS)
        if (known == name)
            return value;
    // A name found in neither place is no error.
    return {};
}

} // namespace

BuildSettings BuildSettings::fromEnvironment() {
    BuildSettings settings;
    for (const auto& [name, field] : SETTINGS)
        settings.*field = valueOf(name);
    return settings;
}

} // namespace hd
