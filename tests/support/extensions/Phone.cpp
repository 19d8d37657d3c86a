/*
 * Wires one set of scripted services into the game and fills in the build ids that go with them,
 * so the next launch sees a complete phone.
 */
#include "support/extensions/Phone.h"

namespace hd {

Phone::Phone(GameDriver& game, std::string_view manufacturer) {
    // The comparisons are by content, so exactly one of the three boards is set for a known
    // manufacturer, and none for another text.
    game.extensions = {.social = social,
                       .adMob = adMob,
                       .vungle = vungle,
                       .gameCircle = manufacturer == AMAZON ? leaderboard : nullptr,
                       .playGames = manufacturer == ANDROID ? leaderboard : nullptr,
                       .gameCenter = manufacturer == IOS ? leaderboard : nullptr,
                       .push = push,
                       .location = location};

    BuildSettings& build = game.build;
    build.facebookAppId = "4711";
    build.shareLink = "example.org/hd";
    build.gameSite = "https://example.org/hauntdash";
    build.adMobPublisherId = "publisher";
    build.adMobInterstitialUnits = "picture-a,picture-i";
    build.adMobVideoUnits = "video-a,video-i";
    build.adMobAmazonInterstitialUnit = "amazon-picture";
    build.adMobAmazonVideoUnit = "amazon-video";
    build.playGamesSoloBoard = "play-solo";
    build.playGamesVsWorldBoard = "play-world";

    // Set before the restart, so that the next launch reads it.
    game.device.options().facts.manufacturer = manufacturer;
    game.device.restart();
}

} // namespace hd
