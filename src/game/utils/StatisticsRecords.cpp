/*
 * Turns a finished game, an error message or the facts of the device into a map of named fields. A
 * game's record grows in steps on one map: settings and place first, then the active player's
 * figures, the head counts and the rating. Each step sets its keys in every case, with null where
 * nothing is known, so all game records have the same fields. The active profile's name links the
 * steps: it finds the player, keeps them out of the local count and tells whether the rating at
 * hand is theirs.
 */
#include "game/utils/StatisticsRecords.h"

#include "BuildDefaults.h"
#include "game/data/GameResult.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/utils/StatisticsSender.h"
#include "platform/core/Codecs.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/ResourceManager.h"

#include <fmt/chrono.h>

#include <cmath>

namespace hd {

namespace {

/// By the computer player's level, from 1.
constexpr std::array<std::string_view, 4> LEVEL_KEYS{"Naive", "Funny", "Grumpy", "Crazy"};

// Zero stands for "not known" here, so a true zero, such as a latitude on the equator, becomes
// null too.
Value nullIfZero(auto number) {
    return number == 0 ? Value() : Value(number);
}

Value::Map playerFields(const StatisticResult& own) {
    return {{"StartTime", formatCetTime(own.startTime)},
            {"EndTime", formatCetTime(own.endTime)},
            {"Points", own.allScore},
            {"Fastest", std::isfinite(own.fastestAns) ? Value(own.fastestAns) : Value()},
            {"Slowest", own.longestAns},
            {"Average", own.averageAnswerTime},
            {"RightAnswers", own.right},
            {"WrongAnswers", own.wrong}};
}

// Without a player, an empty result still supplies the keys, and each of them is set to null.
void addPlayer(Value& record, const GameOverPlayerData* player) {
    for (auto& [key, value] : playerFields(player ? player->statisticResult : StatisticResult()))
        record.set(key, player ? value : Value());
    // An infinite fastest time means that the player never grabbed. In a vs-world game that gives
    // 0 for both rank fields; in any other case they start as null.
    const bool idleInWorld =
        player && gameSettings().gameMode() == GameMode::VsWorld && !std::isfinite(player->statisticResult.fastestAns);
    for (const std::string_view key : {"VsWorldRank", "RankPointsGame"})
        record.set(key, idleInWorld ? Value(0) : Value());
}

void addHeadCounts(Value& record, const GameResult& result, const std::string& nick) {
    const auto count = [&](auto isCounted) {
        return std::ranges::count_if(result.players, isCounted, &GameOverPlayerData::data);
    };
    record.set("Players", result.players.size());
    record.set("Online", count([](const FinishedPlayer& player) { return player.isOnlinePlayer; }));
    // Local players are the other people at this device: neither online, nor played by the
    // computer, nor the active profile's own player.
    record.set("Local", count([&](const FinishedPlayer& player) {
                   return !player.isOnlinePlayer && !player.aiLevel && player.name != nick;
               }));
    // The capture raises the level once for each key, so "Naive" counts level 1 and "Crazy" level
    // 4.
    int level = 0;
    for (const std::string_view key : LEVEL_KEYS)
        record.set(key, count([level = ++level](const FinishedPlayer& player) { return player.aiLevel == level; }));
}

void addRating(Value& record, const std::string& nick) {
    // The order matters: `multiplayer()` is used only once it is known to exist, and the rating is
    // read only if it is there. A rating that belongs to another name counts as unknown.
    const bool known = Multiplayer::exists() && multiplayer().raiting() && multiplayer().player() == nick;
    record.set("GlobalRank", nullIfZero(known ? Multiplayer::playerRank().value_or(0) : 0));
    record.set("RankPointsAll", nullIfZero(known ? multiplayer().raiting()->value : 0));
}

std::string withoutSecrets(std::string text) {
    const BuildSettings& build = buildSettings();
    std::vector<std::string> secrets{build.apiKey, build.secretKey, build.makerUser, build.makerPassword};
    const Value profiles = ProfileUtil::profiles();
    // Every profile's online id is struck out, not just the active one's, since a message may
    // concern any of them.
    for (const auto& [name, profile] : profiles.entries())
        secrets.push_back(profile["settings"][ONLINE_ID].asString().value_or(""));

    constexpr std::string_view MASK = "***";
    // With the secret "abc", "id=abc&x" becomes "id=***&x". The search goes on behind the mask, so
    // a secret made of asterisks can't match the mask again and again. An empty secret is skipped,
    // because it would be found at every position.
    for (const std::string& secret : secrets)
        for (std::size_t at = text.find(secret); !secret.empty() && at != std::string::npos;
             at = text.find(secret, at + MASK.size()))
            text.replace(at, secret.size(), MASK);
    return text;
}

} // namespace

Value StatisticsRecords::game(const GameResult& result, const LocationSample& location) {
    const GameSettings& settings = gameSettings();
    const std::string& nick = ProfileUtil::getActiveProfileName();
    // "Countdown" is -1 when cards are flipped by hand, whatever the counter is set to. "Knockout"
    // is the reverse of allowing errors, and the language is cut to the first two characters of
    // the locale.
    Value record = Value::map({{"Latitude", nullIfZero(location.latitude)},
                               {"Longitude", nullIfZero(location.longitude)},
                               {"Altitude", nullIfZero(location.altitude)},
                               {"Speed", nullIfZero(location.speed)},
                               {"Nick", nick.empty() ? Value() : Value(nick)},
                               {"GameDate", formatCetDate(scheduler().date())},
                               {"GameMode", modeNumber(settings.gameMode())},
                               {"Knockout", !settings.errorsAllowed},
                               {"Baby", settings.babyMode()},
                               {"Swipe", settings.isSwipeEnabled},
                               {"Cards", settings.maxCardsShown},
                               {"Countdown", settings.flipCardManually ? -1 : settings.backCounterTimerCount},
                               {"Language", ResourceManager::instance().locale().substr(0, 2)}});
    addPlayer(record, result.find(nick));
    addHeadCounts(record, result, nick);
    addRating(record, nick);
    return record;
}

Value StatisticsRecords::error(std::string_view message) {
    // The calendar fields count years from 1900 and months from 0, hence the additions. This is
    // the device's local time, unlike the CET times of a game, and its numbers aren't padded:
    // March is 3, not 03.
    const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(scheduler().date()));
    return Value::map({{"ErrorDate", fmt::format("{}-{}-{}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday)},
                       {"ErrorTime", fmt::format("{}:{}:{}", now.tm_hour, now.tm_min, now.tm_sec)},
                       {"Message", withoutSecrets(std::string(message))},
                       {"Exception", nullptr},
                       {"Version", VERSION}});
}

Value StatisticsRecords::device() {
    const DeviceFacts& facts = runtime().device();
    return Value::map({{"manufacturer", facts.manufacturer},
                       {"os", facts.os},
                       {"screenDPI", facts.screenDpi},
                       {"screenResolutionX", std::lround(GameSettings::stageWidth())},
                       {"screenResolutionY", std::lround(GameSettings::stageHeight())},
                       {"version", VERSION},
                       {"pixelAspectRatio", 1},
                       {"language", facts.language}});
}

} // namespace hd
