/*
 * Builds the services around one database file and runs them on one event loop. The file is opened
 * three times, once for storage and twice with read access, and each connection has its own
 * Players and StorageThread, while all of them share one limiter. Requests are served from run()
 * on, which opens the ports, starts the chat if it is wanted and installed, and then stays in the
 * loop.
 */
#include "server/Server.h"

#include "platform/core/Log.h"

namespace hd::server {

namespace {

constexpr auto SWEEP_INTERVAL = 250ms;
constexpr char DATABASE_NAME[] = "hauntdash.db";
constexpr std::size_t DOOR_KEY_DIGITS = 32;

} // namespace

// Members are built in the order the header declares them: database_ comes before the two reading
// connections to the same file, and backend_ exists by the time rankingBackend_ takes its rounds
// from it.
Server::Server(const Options& options, Site& site)
    : options_(options), site_(site), limiter_(DevicePasses(site.keys().devicePassKey)),
      database_(options.folder / DATABASE_NAME), players_(database_, limiter_),
      backend_(database_, players_, Rounds(database_.run(), options.roundTime, options.pauseTime)),
      scripts_(database_, players_, site.keys(), options.folder), storage_(database_, loop_),
      readingDatabase_(options.folder / DATABASE_NAME, Database::Access::Read),
      readingPlayers_(readingDatabase_, limiter_), reading_(readingDatabase_, loop_),
      rankingDatabase_(options.folder / DATABASE_NAME, Database::Access::Read),
      rankingPlayers_(rankingDatabase_, limiter_),
      rankingBackend_(rankingDatabase_, rankingPlayers_, backend_.rounds()), rankings_(rankingDatabase_, loop_),
      router_(site.keys(), backend_, scripts_, storage_, {rankingBackend_, rankings_}), lobby_(database_.run()),
      rooms_(lobby_, site.keys(), players_, storage_, limiter_, options.recoveryTime),
      chatGate_(lobby_, {players_, storage_}, {readingPlayers_, reading_}) {
    // Done before run() starts to serve, so no request can be working on the players meanwhile.
    players_.forgetOnlineIdsInEmails();
}

void Server::run(const std::function<void()>& onReady) {
    const ConnectionLimits limits{options_.connectionsPerAddress, options_.connections};
    loop_.serve(site_.releasePort(), site_.certificate(), {router_, rooms_, "/rooms", options_.idleTime, limits});
    loop_.every(SWEEP_INTERVAL, [this] { lobby_.sweep(); });
    if (options_.withoutChat) {
        onReady();
    } else if (Prosody::isInstalled()) {
        // Here onReady is not called at once but handed on, to be called when Prosody reports its
        // start.
        startChat(onReady);
    } else {
        logError("Prosody is not installed. Without its chat, no game can be played in a room.");
        onReady();
    }
    loop_.run();
}

void Server::startChat(const std::function<void()>& onStarted) {
    // Players reach Prosody through us, since it keeps no bounds of its own. The key tells it who speaks first.
    const std::string doorKey = makeSecret(DOOR_KEY_DIGITS);
    const Prosody::Settings settings{options_.folder / "chat", options_.host,       "127.0.0.1",
                                     chatDoor_.number(),       site_.certificate(), doorKey};
    loop_.relay(site_.releaseChatPort(), {options_.connectionsPerAddress, options_.connections}, chatDoor_.number(),
                doorKey);
    // onStarted is captured by copy, because the callback is used after this function has
    // returned.
    prosody_.emplace(settings, loop_, [this, onStarted](const Value& question, const ChatGate::Reply& reply) {
        // A question without an op differs from "started" too, and so goes to the chat gate.
        if (question["op"].asString() != "started")
            return chatGate_.answer(question, reply);
        reply(Value::map());
        onStarted();
    });
}

} // namespace hd::server
