/*
 * Builds the made-up game, records and rooms that exhibits display. The functions result and rooms
 * just return values, while storeRecords writes into the active profile and the score board, so it
 * needs an active profile.
 */
#include "gallery/Props.h"

#include "game/data/AIPlayerLevel.h"
#include "game/data/Assets.h"
#include "game/data/GameMode.h"
#include "game/utils/FScoreboard.h"
#include "game/utils/ProfileUtil.h"

namespace hd::props {
namespace {

constexpr std::string_view NAMES[] = {"Ann", "Ben", "Maximiliane", "Юля", "さくら", "Grandpa Theodore"};

} // namespace

// Takes 1 to 6 players: NAMES has six entries, and the winner is read from the front of the list.
// Scores fall by 4 from 24, so six players end at 24, 20, 16, 12, 8 and 4, and the first has won.
GameResult result(int players) {
    GameResult game;
    for (int index = 0; index < players; ++index) {
        game.players.push_back(
            {{.id = index,
              .name = std::string{NAMES[index]},
              .avatarName = std::string{Assets::AVATARS[(index + 6) % 8]},
              .score = 24 - 4 * index},
             {.averageAnswerTime = 1.284, .longestAns = 3.5, .fastestAns = 0.612, .wrong = 3, .right = 27}});
    }
    if (players > 1) {
        const AIPlayerLevel& level = AIPlayerLevel::getLevelSettingsByLevel(AIPlayerLevel::MIDDLE);
        FinishedPlayer& rival = game.players[1].data;
        rival.name = level.aiName();
        rival.avatarName = level.avatarName;
        rival.aiLevel = level.level;
    }
    game.winner = game.players.front().data;
    return game;
}

// The best score on an empty board, 31, agrees with maxScore in the statistics.
void storeRecords() {
    const std::string_view mode = toString(GameMode::Hotseat);
    ProfileUtil::getActiveProfileStatistics().set(
        mode, Value::map({{"gamesCnt", 42},
                          {"maxScore", 31},
                          {"rightAns", 1268},
                          {"wrongAns", 97},
                          {"fastestAns", 0.412},
                          {"longestAns", 8.25},
                          {"grabsTime", Value::list({Value::map({{"time", 1284}})})},
                          {"wins", 25}}));
    // Filling begins at the number of entries already there, so a full board gains nothing. The
    // names start over after six: place 6 is Ann again, with 19 points.
    FScoreboard board(mode, FScoreboard::TOP_TEN);
    for (int place = board.total(); place < FScoreboard::TOP_TEN; ++place)
        board.addScore({.score = 31 - 2 * place, .name = std::string{NAMES[place % std::size(NAMES)]}});
}

std::vector<RoomRow> rooms() {
    const auto room = [](std::string host, int players, int places, HostSettings options) {
        return RoomRow{.host = host, .curPlayers = players, .maxPlayers = places, .roomProps{.hostSettings = options}};
    };
    // The empty braces leave the first room with default settings, and the last room is full, 6 of
    // 6.
    return {room("Wilhelmina", 1, 2, {}), room("Bo", 4, 5, {3, true, 40, false}),
            room("Maximiliane von Wolkenstein", 6, 6, {10, false, 120, false})};
}

} // namespace hd::props
