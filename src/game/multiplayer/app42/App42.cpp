/*
 * Turns each backend operation into a named request with a map of arguments, and its reply into a
 * typed answer. The public methods keep no state: they choose a `Kind` and pass everything to
 * `ask`, which adds the active profile's identity and sends the request. The reply then goes
 * through `interpret`, which picks the reader for the response type and decides whether an empty
 * list is a result or a failure. Long boards take that step on a worker, and answers about a
 * sign-in pass through `keepingPass` before the caller sees them.
 */
#include "game/multiplayer/app42/App42.h"

#include "game/multiplayer/DevicePasses.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/utils/Encoder.h"
#include "platform/core/Scheduler.h"
#include "platform/net/BackendClient.h"

namespace hd {

namespace {

// Settles two things in `ask`: whether the request is marked as a write, and whether an empty list
// is a failure.
enum class Kind {
    Read,
    /// A read for which finding nothing is a failure.
    Search,
    Write,
};

/// A board of this many entries is read on a worker.
constexpr std::size_t LONG_BOARD = 1000;

// Each reader gives nothing for a reply of the wrong form.

std::optional<BackendUser> readUser(const Value& reply) {
    const auto userName = reply["userName"].asString();
    // Only a missing name makes the reply unusable; a missing pass becomes an empty string.
    return userName ? std::optional(BackendUser{*userName, reply["devicePass"].asString().value_or("")}) : std::nullopt;
}

std::optional<BackendBoard> readBoard(const Value& reply) {
    // A missing list means a reply of the wrong form, while a list without entries gives a valid,
    // empty board.
    if (!reply["scoreList"].isList())
        return std::nullopt;
    BackendBoard board{reply["name"].asString().value_or(""), {}};
    for (const Value& entry : reply["scoreList"].items()) {
        const auto userName = entry["userName"].asString();
        const auto value = entry["value"].asInt();
        // An entry without a name or value is skipped, so that it does not cost the whole board.
        // If all are skipped, the board counts as empty in `interpret`.
        if (userName && value)
            board.scoreList.push_back(
                {*userName, *value, entry["rank"].asInt(0).value_or(0), entry["scoreId"].asString().value_or("")});
    }
    return board;
}

std::optional<BackendDocuments> readDocuments(const Value& reply) {
    if (!reply["jsonDocList"].isList())
        return std::nullopt;
    BackendDocuments documents;
    for (const Value& entry : reply["jsonDocList"].items()) {
        const auto docId = entry["docId"].asString();
        // The document comes as JSON text inside the reply and needs a parse of its own. One that
        // is not a map is left out, which keeps `jsonDoc` a map for every reader.
        const auto content = Value::fromJson(entry["jsonDoc"].asString().value_or(""));
        if (docId && content && content->isMap())
            documents.jsonDocList.push_back({*docId, *content});
    }
    return documents;
}

/// How one kind of response is read, and whether an empty one will do.
template <typename Response>
BackendAnswer<Response> interpret(const Value& reply, bool mayBeEmpty) {
    std::optional<Response> response;
    bool empty = false;
    if constexpr (std::same_as<Response, BackendUser>) {
        response = readUser(reply);
    } else if constexpr (std::same_as<Response, BackendBoard>) {
        response = readBoard(reply);
        // Tests for a response first, so a reply of the wrong form is not reported as NotFound but
        // leaves by the last return, without a response.
        empty = response && response->scoreList.empty();
    } else if constexpr (std::same_as<Response, BackendDocuments>) {
        response = readDocuments(reply);
        empty = response && response->jsonDocList.empty();
    } else {
        // A script's reply is passed on as it is and never counts as empty.
        response = reply;
    }
    // This failure is made here, from a reply that itself succeeded. An empty `scoreList` gives
    // NotFound for `getUserScore`, but a board without entries for `getTopRankings`.
    if (empty && !mayBeEmpty)
        return {std::nullopt, {BackendException::Kind::NotFound, 404, "not_found", "The list is empty"}};
    return {std::move(response), {}};
}

template <typename Response>
void ask(const Owner& owner, Kind kind, std::string operation, Value::Map arguments,
         std::function<void(BackendAnswer<Response>)> done) {
    // Names the active profile, whichever user the arguments are about; the pass is looked up
    // under the same encoded name.
    const std::string player = Encoder::encode(ProfileUtil::getActiveProfileName());
    const BackendRequest request{std::move(operation), Value::map(std::move(arguments)),
                                 kind == Kind::Write,  player,
                                 activeOnlineId(),     devicePassOf(player)};
    // A write may come back without documents but not without scores: an empty list is fine after
    // `deleteDocumentById` and a failure after `saveUserScore`.
    const bool mayBeEmpty = kind == Kind::Read || (kind == Kind::Write && !std::same_as<Response, BackendBoard>);
    // `owner` is captured by reference, which holds because no answer is delivered once the owner
    // is gone.
    BackendClient(serverAccess())
        .send(owner, request, [&owner, mayBeEmpty, done = std::move(done)](BackendAnswer<Value> answer) {
            // Writes may be sent without a callback; their outcome, failures included, is then
            // dropped.
            if (!done)
                return;
            if (!answer.ok())
                return done({std::nullopt, answer.exception});
            // A board of 999 entries is read right here, one of 1000 on the worker. The test looks
            // at `scoreList` alone, so a list of documents does not count towards it.
            if ((*answer.response)["scoreList"].size() < LONG_BOARD)
                return done(interpret<Response>(*answer.response, mayBeEmpty));
            // The worker lets go of the reply too, which takes about as long as reading it.
            auto read = [reply = std::move(*answer.response), mayBeEmpty]() mutable {
                // The exchange moves the reply into a temporary that ends with this statement,
                // still on the worker. The lambda must be `mutable` for that.
                return interpret<Response>(std::exchange(reply, {}), mayBeEmpty);
            };
            scheduler().inBackground(owner, std::move(read), done);
        });
}

/// Keeps the pass that comes with an account's answer, which a server may renew at any sign-in.
App42::UserDone keepingPass(App42::Text userName, App42::UserDone done) {
    // The name arrives as a view, which may no longer be valid when the answer comes, so the
    // callback holds a copy.
    return [userName = std::string(userName), done = std::move(done)](const UserAnswer& answer) {
        // The pass is stored before `done` runs, so that a request made from there can already
        // carry it. As this wrapper is never empty itself, the pass is kept even if the caller
        // gave no callback.
        if (answer.ok())
            keepDevicePass(userName, answer.response->devicePass);
        if (done)
            done(answer);
    };
}

} // namespace

void App42::getUser(const Owner& owner, Text userName, UserDone done) {
    // Does not go through `keepingPass`: looking up a user leaves the stored pass as it is.
    ask(owner, Kind::Search, "getUser", {{"userName", userName}}, std::move(done));
}

void App42::createUser(const Owner& owner, Text userName, Text password, Text email, UserDone done) {
    Value::Map account{{"userName", userName}, {"password", password}};
    if (!email.empty())
        account.emplace("email", email);
    // A new player's pass takes the next steps of sign-in past the guesses of others at the same address.
    ask(owner, Kind::Write, "createUser", std::move(account), keepingPass(userName, std::move(done)));
}

// Not marked as a write, so the promise that writes outlast their owner does not cover a sign-in.
void App42::authenticateUser(const Owner& owner, Text userName, Text password, UserDone done) {
    // The server takes the pass from the request's header, which is the active profile's.
    ask(owner, Kind::Search, "authenticateUser", {{"userName", userName}, {"password", password}},
        keepingPass(userName, std::move(done)));
}

void App42::saveUserScore(const Owner& owner, Text board, Text userName, int score, BoardDone done) {
    ask(owner, Kind::Write, "saveUserScore", {{"board", board}, {"userName", userName}, {"value", score}},
        std::move(done));
}

void App42::editScoreValueById(const Owner& owner, Text scoreId, int value, BoardDone done) {
    // The id is the `scoreId` of an earlier board answer and stands in for both board and user.
    ask(owner, Kind::Write, "editScoreValueById", {{"scoreId", scoreId}, {"value", value}}, std::move(done));
}

void App42::getUserScore(const Owner& owner, Text board, Text userName, BoardDone done) {
    ask(owner, Kind::Search, "getUserScore", {{"board", board}, {"userName", userName}}, std::move(done));
}

// Takes the user before the board, the reverse of `getUserScore`. Both are plain text, so swapped
// arguments would compile.
void App42::getLastScoreByUser(const Owner& owner, Text userName, Text board, BoardDone done) {
    ask(owner, Kind::Search, "getLastScoreByUser", {{"board", board}, {"userName", userName}}, std::move(done));
}

void App42::getUserRanking(const Owner& owner, Text board, Text userName, BoardDone done) {
    ask(owner, Kind::Search, "getUserRanking", {{"board", board}, {"userName", userName}}, std::move(done));
}

void App42::getTopRankings(const Owner& owner, Text board, BoardDone done) {
    // The one board request for which an empty board is a good answer.
    ask(owner, Kind::Read, "getTopRankings", {{"board", board}}, std::move(done));
}

void App42::getTopRankingsByGroup(const Owner& owner, Text board, const std::vector<std::string>& userNames,
                                  BoardDone done) {
    // A reply without entries for the whole group is a failure, not an empty board.
    ask(owner, Kind::Search, "getTopRankingsByGroup",
        {{"board", board}, {"userNames", Value::list(Value::List(userNames.begin(), userNames.end()))}},
        std::move(done));
}

void App42::runCustomCode(const Owner& owner, Text name, const Value& body, ScriptDone done) {
    // Sent as a read whatever the script does, so it is not marked as a write.
    ask(owner, Kind::Read, "runCustomCode", {{"name", name}, {"body", body.isNull() ? Value::map() : body}},
        std::move(done));
}

void App42::insertDocument(const Owner& owner, Text database, Text collection, const Value& document,
                           StorageDone done) {
    ask(owner, Kind::Write, "insertDocument",
        {{"database", database}, {"collection", collection}, {"document", document}}, std::move(done));
}

void App42::updateDocumentById(const Owner& owner, Text database, Text collection, Text docId, const Value& document,
                               StorageDone done) {
    ask(owner, Kind::Write, "updateDocumentById",
        {{"database", database}, {"collection", collection}, {"docId", docId}, {"document", document}},
        std::move(done));
}

void App42::deleteDocumentById(const Owner& owner, Text database, Text collection, Text docId, StorageDone done) {
    ask(owner, Kind::Write, "deleteDocumentById",
        {{"database", database}, {"collection", collection}, {"docId", docId}}, std::move(done));
}

void App42::findDocumentByKeyValue(const Owner& owner, Text database, Text collection, Text key, Text value,
                                   StorageDone done) {
    // Finding nothing arrives as a failure; a caller that expects it must tell NotFound from the
    // other kinds.
    ask(owner, Kind::Search, "findDocumentByKeyValue",
        {{"database", database}, {"collection", collection}, {"key", key}, {"value", value}}, std::move(done));
}

void App42::findAllDocumentsByQuery(const Owner& owner, Text database, Text collection,
                                    const std::vector<QueryTerm>& anyOf, StorageDone done) {
    // The terms form a list, not one map, so a key can occur twice: ("owner", "ann") and ("owner",
    // "bob") both reach the server.
    Value terms = Value::list();
    for (const auto& [key, value] : anyOf)
        terms.push(Value::map({{"key", key}, {"value", value}}));
    ask(owner, Kind::Search, "findAllDocumentsByQuery",
        {{"database", database}, {"collection", collection}, {"anyOf", terms}}, std::move(done));
}

} // namespace hd
