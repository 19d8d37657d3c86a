/*
 * Works out the running round from the time since construction alone: no timer moves it on, and
 * nothing changes after the constructor. current() splits that time into a round's number and a
 * position within it, and hasBegun() holds a name against the same clock.
 */
#include "server/backend/Rounds.h"

#include "game/data/CardData.h"
#include "platform/core/Codecs.h"
#include "platform/core/Random.h"

#include <fmt/format.h>

namespace hd::server {

namespace {

/// As in a room's deck.
constexpr double SIMPLE_CARD_CHANCE = 0.35;

std::string roundName(int run, std::int64_t number) {
    return fmt::format("round-{}-{}", run, number);
}

Value shuffledDeck(std::uint64_t seed) {
    Random random(seed);
    Value deck;
    for (const CardData& card : CardData::getRandomDeck(random, 2 * CardData::CARDS_OF_A_KIND, SIMPLE_CARD_CHANCE))
        deck.push(card.toOnlineText());
    return deck;
}

} // namespace

Rounds::Rounds(int run, std::chrono::seconds gameTime, std::chrono::seconds pauseTime)
    : run_(run), gameTime_(gameTime), pauseTime_(pauseTime), seed_(Random::freshSeed()) {}

Value Rounds::current() const {
    const auto time = uptime();
    const auto cycle = gameTime_ + pauseTime_;
    // With a game of 120 s and a pause of 30 s, an uptime of 310 s gives round 2, and the
    // remainder below gives 10 s elapsed.
    const std::int64_t number = time / cycle;
    return Value::map({{"gameName", roundName(run_, number)},
                       {"gameTime", gameTime_.count()},
                       {"pauseTime", pauseTime_.count()},
                       {"elapsedTime", (time % cycle).count()},
                       {"cards", shuffledDeck(seed_ + static_cast<std::uint64_t>(number))}});
}

bool Rounds::hasBegun(std::string_view name) const {
    const auto pieces = split(name, '-');
    if (pieces.size() != 3)
        return false;
    const int run = parseInt(pieces[1]).value_or(0);
    const int number = parseInt(pieces[2]).value_or(0);
    // Rebuilding the name refuses other spellings of the same numbers, such as "round-1-02". An
    // earlier run passes with whatever number, as its length is not known here.
    return name == roundName(run, number) &&
           (run < run_ || (run == run_ && number <= uptime() / (gameTime_ + pauseTime_)));
}

std::chrono::seconds Rounds::uptime() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - start_);
}

} // namespace hd::server
