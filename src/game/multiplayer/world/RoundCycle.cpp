/*
 * Leads the player to the next round in a loop of request, answer and countdown. After sign-in a
 * delayed request fetches the current round: a running one is handed out, an unreadable one is
 * asked for again, and a finished one starts a countdown over the rest of its pause, which ends in
 * a new request. A failed request, or a pause that is already over, leaves the loop idle with a
 * status line until the application is activated or the cycle is started again.
 */
#include "game/multiplayer/world/RoundCycle.h"

#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/app42/App42.h"
#include "game/utils/ProfileUtil.h"
#include "platform/display/Juggler.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/ResourceManager.h"

#include <cmath>

namespace hd {

namespace {

constexpr Seconds FIRST_DELAY = 5s;
constexpr Seconds RETURN_DELAY = 2s;
constexpr Seconds RETRY_DELAY = 1s;

constexpr Seconds LONGEST_TIME = 24h * 365;

std::optional<Milliseconds> readTime(const Value& value) {
    const std::optional<double> seconds = value.asNumber();
    // A figure beyond a year in either direction counts as missing, which keeps the conversion to
    // whole milliseconds in range. 12.3456 becomes 12346 ms.
    if (!seconds || std::abs(*seconds) > LONGEST_TIME.count())
        return std::nullopt;
    return std::chrono::round<Milliseconds>(Seconds(*seconds));
}

} // namespace

std::optional<GameConfiguration> readRound(const Value& reply) {
    const Value& game = reply["game"];
    GameConfiguration round;
    round.gameMode = GameMode::VsWorld;
    round.players = 1;
    round.gameName = game["gameName"].asString().value_or("");
    for (const Value& text : game["cards"].items()) {
        const auto card = CardData::fromOnlineText(text.asString().value_or(""));
        if (!card)
            return std::nullopt;
        round.cards.push_back(*card);
    }
    const auto gameTime = readTime(game["gameTime"]);
    const auto elapsedTime = readTime(game["elapsedTime"]);
    const auto pauseTime = readTime(game["pauseTime"]);
    if (!gameTime || !elapsedTime || !pauseTime || round.gameName.empty() || round.cards.empty())
        return std::nullopt;
    round.gameTime = *gameTime;
    round.elapsedTime = *elapsedTime;
    round.pauseTime = *pauseTime;
    return round;
}

RoundCycle::RoundCycle() : timer_(*this, 1s, Timer::ENDLESS, [this] { onTick(); }) {}

void RoundCycle::start() {
    runtime().addEventListener(Runtime::DEACTIVATE, &listening_, [this] { rest(); });
    // The server's pause goes on while the application rests, so the old countdown is not resumed;
    // a fresh answer replaces it.
    runtime().addEventListener(Runtime::ACTIVATE, &listening_, [this] { askAfter(RETURN_DELAY); });
    dispatchEvent(STATUS, localize("settings.connecting"));
    multiplayer().isAuthenticated() ? askAfter(FIRST_DELAY) : signIn();
}

// The listeners go too, or the next activation would wake the cycle again. A later start adds them
// anew.
void RoundCycle::stop() {
    rest();
    request_.cancel();
    listening_.cancel();
    authentication_.destroy();
}

void RoundCycle::signIn() {
    for (const auto& report : {MultiplayerEvent::AUTHENTICATION_PROGRESS, MultiplayerEvent::AUTHENTICATION_FAILED}) {
        authentication_.addEventListener(report, &listening_,
                                         [this](const std::string& message) { dispatchEvent(STATUS, message); });
    }
    authentication_.addEventListener(MultiplayerEvent::AUTHENTICATION_INVALID_NAME, &listening_,
                                     [this] { dispatchEvent(NAME_REFUSED); });
    authentication_.onSuccess = [this] { askAfter(FIRST_DELAY); };
    authentication_.authenticate(ProfileUtil::getActiveProfileName(), false);
}

void RoundCycle::askAfter(Seconds delay) {
    // An activation can come while the sign-in is still under way. Nothing is asked then, and the
    // first request follows from onSuccess.
    if (!multiplayer().isAuthenticated())
        return;
    // Also ends a running countdown, whose ticks would otherwise ask a second time while the new
    // request is out.
    rest();
    request_.cancel();
    juggler().delayCall(delay_, delay, [this] {
        Multiplayer::app42().runCustomCode(request_, GameSettings::customCodeName, {},
                                           [this](const ScriptAnswer& answer) { onAnswer(answer); });
    });
}

void RoundCycle::onAnswer(const ScriptAnswer& answer) {
    if (!answer.ok())
        return dispatchEvent(STATUS, localize("multiplayer.service_unavailable"));
    const std::optional<GameConfiguration> round = readRound(*answer.response);
    if (!round) {
        // An unreadable reply is asked for again after a second, whereas a failed request above is
        // not repeated on its own.
        dispatchEvent(STATUS, localize("connection.error_recoverable"));
        return askAfter(RETRY_DELAY);
    }
    if (round->elapsedTime < round->gameTime)
        return dispatchEvent(ROUND_RUNNING, *round);

    // What is left of game and pause together. With a game of 180 s, a pause of 30 s and 190 s
    // elapsed, 20 s remain. Exactly 0 is still accepted and gives a countdown of one tick.
    const Milliseconds wait = round->gameTime + round->pauseTime - round->elapsedTime;
    if (wait < 0ms)
        return dispatchEvent(STATUS, localize("multiplayer.service_unavailable"));
    countdown_ = static_cast<int>(wait / 1s);
    timer_.restart();
    dispatchEvent(COUNTDOWN_STARTED);
}

void RoundCycle::onTick() {
    dispatchEvent(STATUS, localize("settings.vs_world.next_game", countdown_));
    // The number is shown before it is lowered, so 0 is shown as well and the request leaves on
    // that same tick: a count of 20 takes 21 ticks.
    if (--countdown_ < 0)
        askAfter(0s);
}

void RoundCycle::rest() {
    timer_.stop();
    delay_.cancel();
}

} // namespace hd
