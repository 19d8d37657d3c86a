#pragma once

#include "platform/core/Value.h"
#include "server/host/ChildProcess.h"
#include "support/server/Relay.h"
#include "support/server/TestServer.h"

#include <functional>
#include <source_location>

namespace hd {

/// A player's device in a process of its own, behind a network that the test can break. It begins on the multiplayer
/// screen. Every move waits until it can be made, and throws if that takes too long.
class RemoteGame {
public:
    using Where = std::source_location;

    struct Grab {
        std::string player;
        /// 0 is the right figure, and 1 to 4 are the wrong ones.
        int miss = 0;
        /// On the device's clock, from when the card lies open.
        Milliseconds after{};
        /// After the round's last grab, those that repeat are made again, and so on until the round is over.
        bool repeats = false;
    };

    RemoteGame(const TestServer& server, std::string name, const Value& options);
    /// A device that keeps what it stores in that folder, from one process to the next. It begins at the castle, or
    /// where a newcomer begins.
    RemoteGame(const TestServer& server, std::string name, const std::filesystem::path& dataDirectory);

    const std::string& name() const { return name_; }

    void tap(const std::string& nameOrText, Where where = Where::current());
    /// Does not wait: false if it cannot be tapped now.
    bool tryTap(const std::string& nameOrText) { return ask("tap", nameOrText) == true; }
    void swipe(const std::string& nameOrText, Where where = Where::current());
    /// Replaces the text of an input, and presses Enter.
    void enter(const std::string& input, const std::string& text, Where where = Where::current());
    /// From the castle, once it is there.
    void returnToLobby() { ask("lobby"); }
    /// The grabs that the device is to make by itself, for each round of a game.
    void plan(const std::vector<std::vector<Grab>>& rounds);

    /// "screen", "winner", "rating", "isPlaying", "isRoundOpen", "cards", "texts", and by player "scores", "faces" and
    /// "held".
    Value state() { return ask("state"); }
    bool shows(const std::string& nameOrText) { return ask("shows", nameOrText).asBool().value(); }
    /// Every line of the chat panel, while it is open, also those scrolled out of sight.
    Value chat() { return ask("chat"); }
    std::string text(const std::string& key) { return ask("localize", key).asString().value(); }
    void saveScreenshot(const std::string& name) { ask("screenshot", name); }

    void await(const std::string& nameOrText, Where where = Where::current());
    void awaitState(const std::function<bool(const Value&)>& condition, Where where = Where::current());

    /// How many times as fast as the real clock the device's runs at most.
    void setSpeed(double speed) { ask("speed", speed); }
    void setNetwork(Relay::State state);
    /// Stops the process for a while, as a player may leave a game in the background. Then its clock leaps the gap at
    /// once, as a real one would.
    void freeze(Seconds time);
    /// To the rooms service, and to the chat.
    std::array<Relay*, 2> relays() { return {&webRelay_, &chatRelay_}; }
    /// Closes the game, and tells whether it ended well.
    bool quit();
    /// Ends the process at once, as `kill -9` does.
    void crash();
    /// Has the device send a line to the room's chat, as its chat panel would.
    void say(const std::string& line) { ask("say", line); }
    /// Taps the castle's door, once it can be.
    void enterByTheDoor() { ask("door"); }
    /// Makes the device save over and over, until it ends.
    void keepSaving() { ask("churn"); }

private:
    Value ask(std::string_view verb, Value argument = {});
    void retry(const std::function<bool()>& attempt, const Where& where);

    std::string name_;
    Relay webRelay_;
    Relay chatRelay_;
    server::ChildProcess process_;
};

} // namespace hd
