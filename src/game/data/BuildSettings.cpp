#include "game/data/BuildSettings.h"

#include "BuildDefaults.h"

#include <cstdlib>

namespace hd {

namespace {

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
};

std::string_view valueOf(const char* name) {
    if (const char* overridden = std::getenv(name))
        return overridden;
    for (const auto& [known, value] : BUILD_DEFAULTS)
        if (known == name)
            return value;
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
