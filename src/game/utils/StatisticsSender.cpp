/*
 * Keeps two queues of records, games and errors, and uploads them oldest first in batches of
 * limited size. New records join at the back while an upload is under way, and a success removes
 * from the front just as many as were sent. One upload runs at a time, because that removal relies
 * on the front staying put. The device's own facts go along until an upload has succeeded once.
 * `initialize` must come first, since it loads the queues and the device id that records carry.
 */
#include "game/utils/StatisticsSender.h"

#include "event/GameActions.h"
#include "game/data/GameResult.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/DB.h"
#include "game/utils/StatisticsRecords.h"
#include "platform/core/Codecs.h"
#include "platform/extensions/Extensions.h"

namespace hd {

namespace {

constexpr std::string_view ERRORS = "errors";
constexpr std::string_view DEVICE_ID = "deviceID";
constexpr std::string_view SKIP_DEVICE_INFO = "skipDeviceInfo";

// What the server takes in one upload.
constexpr std::size_t MAX_GAMES = 900;
constexpr std::size_t MAX_ERRORS = 100;
constexpr std::size_t MAX_PROOFS = 32;

Value::List storedRecords(std::string_view key) {
    Value::List records = DB::getObject(key).items();
    // Whatever isn't a map is dropped, so that later steps can read and set fields in each record.
    std::erase_if(records, [](const Value& record) { return !record.isMap(); });
    return records;
}

// The queues grow at the back, so the front holds the oldest: of 950 games, 900 are taken and 50
// wait.
Value oldest(const Value::List& queue, std::size_t most) {
    return Value::list({queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(std::min(queue.size(), most))});
}

/// A vs-world game in which the player grabbed at least once. One that the player sat out is no attempt at the cup.
bool isCupGame(const Value& game) {
    return game["GameMode"] == StatisticsRecords::modeNumber(GameMode::VsWorld) &&
           (game["RightAnswers"].asInt(1) || game["WrongAnswers"].asInt(1));
}

/// A game counts for the world cup only with its player's online id.
Value proofsFor(const Value& games) {
    // The map is keyed by name, so several games of one player need a single proof. The id comes
    // from the profile as it is at the upload, not from the game's record.
    Value proofs = Value::map();
    for (const Value& game : games.items()) {
        const std::string nick = game["Nick"].asString().value_or("");
        const auto onlineId = ProfileUtil::profiles()[nick]["settings"][ONLINE_ID].asString();
        if (onlineId && isCupGame(game) && proofs.size() < MAX_PROOFS)
            proofs.set(nick, *onlineId);
    }
    return proofs;
}

} // namespace

void StatisticsSender::initialize() {
    StatisticsSender& self = instance();
    self.games_ = storedRecords(GAMES);
    self.errors_ = storedRecords(ERRORS);
    self.skipDeviceInfo_ = DB::getObject(SKIP_DEVICE_INFO).asBool().value_or(false);
    self.deviceID_ = DB::getObject(DEVICE_ID).asString().value_or("");
    // A device without an id gets a new one in capitals. The save at the end of this method keeps
    // it for later starts.
    if (self.deviceID_.empty())
        for (const char letter : makeUuid())
            self.deviceID_ += static_cast<char>(std::toupper(letter));
    GameActions::addEventListener(GameActionsEvents::GAME_RESULT_UPDATED, &self, &StatisticsSender::onGameResult);
    self.followLocation();
    save();
}

void StatisticsSender::followLocation() {
    constexpr Milliseconds INTERVAL = 30s;
    // Without a location service, games are recorded with the sample's initial values.
    if (LocationExtension* service = extensions().location.get()) {
        service->addEventListener(LocationExtension::UPDATE, this,
                                  [this](const LocationSample& now) { location_ = now; });
        service->requestUpdates(INTERVAL);
    }
}

void StatisticsSender::updateError(std::string_view message) {
    instance().errors_.push_back(StatisticsRecords::error(message).set("DeviceID", instance().deviceID_));
    save();
}

void StatisticsSender::updateLastGame(std::string_view key, Value value) {
    StatisticsSender& self = instance();
    // No game has ended in this run yet, so there is no record to change.
    if (!self.lastGame_.isMap())
        return;
    self.lastGame_.set(key, std::move(value));
    // Equal sizes mean that no copy of the last game is waiting: it has been sent, or is in the
    // upload under way. With 3 queued and 3 under way it becomes the fourth, and a success removes
    // the first 3. Otherwise it still waits at the back, and the queued value shares the map just
    // changed.
    if (self.games_.size() == self.gamesUnderWay_)
        self.games_.push_back(self.lastGame_);
    store();
}

void StatisticsSender::save() {
    const StatisticsSender& self = instance();
    DB::saveObject(GAMES, Value::list(self.games_));
    DB::saveObject(ERRORS, Value::list(self.errors_));
    DB::saveObject(DEVICE_ID, self.deviceID_);
}

void StatisticsSender::store() {
    save();
    DB::commit();
}

void StatisticsSender::send() {
    StatisticsSender& self = instance();
    // Until the device's facts have been taken, they are worth an upload even with both queues
    // empty.
    if (self.isSending_ || (self.skipDeviceInfo_ && self.games_.empty() && self.errors_.empty()))
        return;
    self.isSending_ = true;

    const Value games = oldest(self.games_, MAX_GAMES);
    const Value errors = oldest(self.errors_, MAX_ERRORS);
    self.gamesUnderWay_ = games.size();
    Value gameData = Value::map({{"games", games}, {"errors", errors}});
    if (!self.skipDeviceInfo_)
        gameData.set("capabilities", StatisticsRecords::device().set("DeviceID", self.deviceID_));

    AppsUtil::serverUpload(self, "/dbhdstats.php",
                           {{"gameData", gameData.toJson()}, {"proofs", proofsFor(games).toJson()}},
                           [&self, errorCount = errors.size()](const ServerReply& reply) {
                               // Both are reset before the reply is handled, since `onUploaded`
                               // may call `send` for the next batch, which needs the flag down and
                               // sets the count anew. A failure resets them too, so a later call
                               // can try again.
                               self.isSending_ = false;
                               const std::size_t gameCount = std::exchange(self.gamesUnderWay_, 0);
                               if (reply.ok())
                                   self.onUploaded(gameCount, errorCount);
                           });
}

void StatisticsSender::onGameResult(const GameResult& result) {
    lastGame_ = StatisticsRecords::game(result, location_).set("DeviceID", deviceID_);
    games_.push_back(lastGame_);
    // The game's end stores it, in one step with the rest of the game.
    save();
    // Games in other modes wait in the queue for the next upload.
    if (gameSettings().gameMode() == GameMode::VsWorld)
        send();
}

void StatisticsSender::onUploaded(std::size_t games, std::size_t errors) {
    skipDeviceInfo_ = true;
    DB::saveObject(SKIP_DEVICE_INFO, true);
    games_.erase(games_.begin(), games_.begin() + static_cast<std::ptrdiff_t>(games));
    errors_.erase(errors_.begin(), errors_.begin() + static_cast<std::ptrdiff_t>(errors));
    // At once: the application may be on its way out, and the stored queues still hold what has just been sent.
    store();
    // A full batch suggests that more is waiting. If exactly 900 games were queued, the further
    // call finds nothing and returns.
    if (games == MAX_GAMES || errors == MAX_ERRORS)
        send();
}

} // namespace hd
