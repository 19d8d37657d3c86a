/*
 * Turns a named operation and its JSON body into calls on the players, scoreboards and documents,
 * and their results back into JSON. Backend::call() finds the handler in a table and gives it a
 * Call, which reads the arguments and credentials out of the request. Handlers that need a
 * signed-in player authenticate before they touch scores or documents. Failures leave as a thrown
 * Refusal, so a returned string is always a successful answer.
 */
#include "server/backend/Backend.h"

#include "game/utils/Encoder.h"
#include "platform/core/Codecs.h"
#include "server/backend/PlayerName.h"
#include "server/common/Fields.h"

#include <fmt/format.h>

namespace hd::server {

namespace {

constexpr std::string_view USERS = "users";
constexpr std::string_view NOTIFICATIONS = "notifications";

std::string userAnswer(const std::string& name) {
    return Value::map({{"userName", Encoder::encode(name)}}).toJson();
}

/// Also for the device that has just shown the player's online id.
std::string userAnswer(const std::string& name, const std::string& devicePass) {
    return Value::map({{"userName", Encoder::encode(name)}, {"devicePass", devicePass}}).toJson();
}

// Written straight out, because a board can be very long. An encoded name needs no escapes.
std::string scoresAnswer(const ScoreList& list) {
    // The board's name goes through Value to be quoted and escaped, since unlike an encoded player
    // name it may need it.
    std::string json = fmt::format(R"({{"name":{},"scoreList":[)", Value(list.board).toJson());
    // The separator is empty for the first score and a comma from then on, so two scores give
    // "{...},{...}" and none leaves "[]".
    for (std::string_view separator; const Score& score : list.scores) {
        json +=
            fmt::format(R"({}{{"userName":"{}","value":{},"scoreId":"{}","rank":{}}})", std::exchange(separator, ","),
                        Encoder::encode(score.playerName), score.value, score.id, score.rank);
    }
    json += "]}";
    return json;
}

// Turns an empty result into NOT_FOUND. Handlers that may rightly answer with an empty list do not
// pass through here.
ScoreList found(ScoreList list) {
    if (list.scores.empty())
        throw Refusal(NOT_FOUND, "There is no such score.");
    return list;
}

std::string documentsAnswer(const std::vector<Document>& documents) {
    if (documents.empty())
        throw Refusal(NOT_FOUND, "There is no such document.");
    Value list;
    // Each document travels as a string inside the answer, not as a nested object: id 7 holding
    // {"a":1} becomes {"docId":"7","jsonDoc":"{\"a\":1}"}.
    for (const Document& document : documents)
        list.push(Value::map({{"docId", std::to_string(document.id)}, {"jsonDoc", document.json}}));
    return Value::map({{"jsonDocList", list}}).toJson();
}

void checkSocialKey(const Fields& term) {
    if (term.text("key") != "facebookId")
        throw Refusal(BAD_REQUEST, "Documents cannot be searched by this key.");
}

} // namespace

/// The arguments of one request.
class Backend::Call : public Fields {
public:
    // Parses the body at once but only refers to the request, which must therefore outlive the
    // Call.
    explicit Call(const HttpRequest& request) : Fields(parse(request.body)), request_(request) {}

    const std::string& address() const { return request_.address; }
    std::string board() const { return text("board"); }
    // Text that is no proper encoding gives an empty name, which checkName() refuses when an
    // account is opened.
    std::string playerName() const { return decodeName(text("userName")); }
    // The password field carries the online id.
    Credentials credentialsInBody() const { return {playerName(), text("password"), address(), request_.devicePass}; }

    Credentials credentialsInHeader() const {
        constexpr std::string_view SCHEME = "Basic ";
        const std::string& header = request_.authorization;
        // A missing header, another scheme or bad base64 all end as an empty pair, which has no
        // colon and is refused below.
        const auto pair = fromBase64(header.starts_with(SCHEME) ? header.substr(SCHEME.size()) : "").value_or("");
        const std::size_t colon = pair.find(':');
        if (colon == pair.npos)
            throw Refusal(BAD_CREDENTIALS, "This needs a player's name and online id.");
        // The first colon divides the pair, so "Basic bmFtZTppZA==" gives "name:id", the encoded
        // name "name" and the online id "id". Any later colon stays in the online id.
        return {decodeName(pair.substr(0, colon)), pair.substr(colon + 1), address(), request_.devicePass};
    }

    bool isAbout(std::string_view collection) const {
        return text("database") == "default" && text("collection") == collection;
    }

    void expect(std::string_view collection) const {
        if (!isAbout(collection))
            throw Refusal(BAD_REQUEST, "This cannot be done in that collection.");
    }

private:
    const HttpRequest& request_;
};

// scoreboards_ is built from the member rounds_, not from the parameter, so rounds_ must stay
// declared before it in the class.
Backend::Backend(Database& database, Players& players, Rounds rounds)
    : players_(players), rounds_(rounds), scoreboards_(database, rounds_), documents_(database) {}

std::string Backend::call(std::string_view operation, const HttpRequest& request) {
    // An operation can be called only if it is listed here, under the exact name the client sends
    // after /api/.
    static constexpr std::pair<std::string_view, std::string (Backend::*)(const Call&)> OPERATIONS[]{
        {"getUser", &Backend::getUser},
        {"createUser", &Backend::createUser},
        {"authenticateUser", &Backend::authenticateUser},
        {"saveUserScore", &Backend::saveUserScore},
        {"editScoreValueById", &Backend::editScoreValueById},
        {"getUserScore", &Backend::getUserScore},
        {"getLastScoreByUser", &Backend::getLastScoreByUser},
        {"getUserRanking", &Backend::getUserRanking},
        {"getTopRankings", &Backend::getTopRankings},
        {"getTopRankingsByGroup", &Backend::getTopRankingsByGroup},
        {"findDocumentByKeyValue", &Backend::findDocumentByKeyValue},
        {"findAllDocumentsByQuery", &Backend::findAllDocumentsByQuery},
        {"updateDocumentById", &Backend::updateDocumentById},
        {"insertDocument", &Backend::insertDocument},
        {"deleteDocumentById", &Backend::deleteDocumentById},
        {"runCustomCode", &Backend::runCustomCode},
    };
    for (const auto& [name, perform] : OPERATIONS) {
        // The temporary Call lives until the handler returns, so handlers must not keep references
        // into it.
        if (name == operation)
            return (this->*perform)(Call(request));
    }
    throw Refusal(BAD_REQUEST, "There is no such operation.");
}

// Router asks this before it picks a backend. Whatever is named here runs on a connection opened
// for reading, so an operation that writes must not be added.
bool Backend::isRanking(std::string_view operation) {
    return operation == "getTopRankings";
}

std::string Backend::getUser(const Call& call) {
    const auto player = players_.find(call.playerName());
    // A name that is only reserved, or has only a chat account, counts as missing here.
    if (!player || !player->hasAccount)
        throw Refusal(NOT_FOUND, "There is no such account.");
    return userAnswer(player->name);
}

std::string Backend::createUser(const Call& call) {
    const Credentials credentials = call.credentialsInBody();
    // A missing e-mail, one that is not a string and an empty one are all treated as none given.
    const bool hasEmail = !call["email"].asString().value_or("").empty();
    // This throws unless the credentials are accepted, so the device pass below goes only to a
    // device that has shown the online id.
    players_.openAccount(credentials, hasEmail ? call.text("email") : "");
    return userAnswer(credentials.name, players_.passFor(credentials));
}

std::string Backend::authenticateUser(const Call& call) {
    // Called for its refusal alone: a missing account is answered with NOT_FOUND before the
    // credentials are looked at, and not with BAD_CREDENTIALS.
    getUser(call);
    const Credentials credentials = call.credentialsInBody();
    const Player player = players_.authenticate(credentials);
    return userAnswer(player.name, players_.passFor(credentials));
}

std::string Backend::saveUserScore(const Call& call) {
    const Player player = players_.authenticate(call.credentialsInHeader());
    // The name appears twice, in the body and in the header. Only the one in the header is proved,
    // so the two must agree.
    if (call.playerName() != player.name)
        throw Refusal(NOT_OWNER, "Players save only their own scores.");
    return scoresAnswer(scoreboards_.save(call.board(), player, call.integer("value")));
}

std::string Backend::editScoreValueById(const Call& call) {
    const Player player = players_.authenticate(call.credentialsInHeader());
    return scoresAnswer(scoreboards_.edit(call.id("scoreId"), player, call.integer("value")));
}

std::string Backend::getUserScore(const Call& call) {
    return scoresAnswer(found(scoreboards_.entriesOf(call.board(), call.playerName())));
}

std::string Backend::getLastScoreByUser(const Call& call) {
    const ScoreList all = found(scoreboards_.entriesOf(call.board(), call.playerName()));
    // found() has ruled out an empty list, on which back() would be undefined. The answer keeps
    // the board and only the final entry.
    return scoresAnswer({all.board, {all.scores.back()}});
}

std::string Backend::getUserRanking(const Call& call) {
    return scoresAnswer(found(scoreboards_.rankOf(call.board(), call.playerName())));
}

std::string Backend::getTopRankings(const Call& call) {
    // No found() here: a board without scores answers with an empty list.
    return scoresAnswer(scoreboards_.ranking(call.board()));
}

std::string Backend::getTopRankingsByGroup(const Call& call) {
    std::vector<std::string> names = call.texts("userNames");
    // Decoded in place. A malformed name becomes empty and does not fail the whole request.
    for (std::string& name : names)
        name = decodeName(name);
    return scoresAnswer(found(scoreboards_.rankingAmong(call.board(), std::move(names))));
}

std::string Backend::findDocumentByKeyValue(const Call& call) {
    const std::string value = call.text("value");
    // Looking up a profile by online id needs no sign-in, because the id is itself the proof. This
    // case must stay ahead of checkSocialKey(), which would refuse the key "userId".
    if (call.isAbout(USERS) && call.text("key") == "userId") {
        const auto player = players_.findByOnlineId(value, call.address());
        // An unknown id gives an empty list, which documentsAnswer() turns into NOT_FOUND.
        return documentsAnswer(player ? std::vector{documents_.profile(*player, value)} : std::vector<Document>());
    }
    checkSocialKey(call);
    const Player player = players_.authenticate(call.credentialsInHeader());
    if (call.isAbout(USERS))
        return documentsAnswer(documents_.friends({value}));
    call.expect(NOTIFICATIONS);
    return documentsAnswer(documents_.notifications(value, player));
}

std::string Backend::findAllDocumentsByQuery(const Call& call) {
    call.expect(USERS);
    players_.authenticate(call.credentialsInHeader());
    // The set drops repeated ids, so a friend named twice is listed once. Every term is checked
    // before the first query is made.
    std::set<std::string> socialIds;
    for (const Value& item : call.list("anyOf")) {
        const Fields term(item);
        checkSocialKey(term);
        socialIds.insert(term.text("value"));
    }
    return documentsAnswer(documents_.friends(socialIds));
}

std::string Backend::updateDocumentById(const Call& call) {
    call.expect(USERS);
    const Credentials credentials = call.credentialsInHeader();
    const Player player = players_.authenticate(credentials);
    // The online id comes from the credentials, since Player holds only its hash. It has just been
    // verified.
    return documentsAnswer(
        {documents_.replaceProfile(call.id("docId"), player, credentials.onlineId, call.object("document"))});
}

std::string Backend::insertDocument(const Call& call) {
    call.expect(NOTIFICATIONS);
    return documentsAnswer({documents_.notify(call.object("document"))});
}

std::string Backend::deleteDocumentById(const Call& call) {
    call.expect(NOTIFICATIONS);
    const Player player = players_.authenticate(call.credentialsInHeader());
    // The answer holds the document as it was before its deletion.
    return documentsAnswer({documents_.deleteNotification(call.id("docId"), player)});
}

std::string Backend::runCustomCode(const Call& call) {
    const std::string script = call.text("name");
    Value reply;
    if (script == "VsWorld")
        reply.set("game", rounds_.current());
    else if (script != "UserIdGenerator")
        throw Refusal(NOT_FOUND, "There is no such script.");
    else if (const auto onlineId =
                 players_.reserve(decodeName(Fields(call.object("body")).text("userName")), call.address()))
        reply.set("userId", *onlineId);
    else
        reply.set("exception", "duplicateUser");
    return reply.toJson();
}

} // namespace hd::server
