/*
 * A real server is driven over its web interface, with Ann and Bob signed up beforehand and
 * further players added where needed. The helpers at the top build request bodies and turn replies
 * into plain lines or values, so that a test can compare whole answers. Calls made with an
 * Identity carry that player's credentials, and calls without one are anonymous, which many tests
 * use to check who may do what. Some tests stop the server and start it again on the same folder,
 * or open its SQLite database directly, to see what is kept. Each failure is compared as status
 * and error code together.
 */
#include "game/data/CardData.h"
#include "server/ServerTest.h"

#include <SQLiteCpp/Database.h>

#include <future>

namespace hd {
namespace {

using testing::ElementsAre;

// Names travel encoded, so a body must not contain the plain name. Most of the other helpers build
// on this one.
Value named(const std::string& name) {
    return Value::map({{"userName", Encoder::encode(name)}});
}

// The online id is the password of the account, which is why it must not turn up anywhere else.
Value accountOf(const Identity& player) {
    return named(player.name).set("password", player.onlineId);
}

std::string shouted(std::string text) {
    // The parameter is an unsigned char because std::toupper is undefined for negative values,
    // which a plain char may have.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

Value onBoard(const std::string& board, const std::string& name) {
    return named(name).set("board", board);
}

Value in(const char* collection, Value::Map members) {
    return Value::map(std::move(members)).set("database", "default").set("collection", collection);
}

/// Each entry as "rank name value".
std::vector<std::string> entries(const WebReply& reply) {
    // A failed call is reported here, and the test goes on with whatever lines the reply yields.
    EXPECT_EQ(outcome(reply), "200");
    const Value scores = reply.json()["scoreList"];
    std::vector<std::string> lines;
    for (const Value& score : scores.items()) {
        // A score that was looked up or saved without being ranked has rank 0, so such a line
        // reads "0 Ann 5".
        lines.push_back(fmt::format("{} {} {}", score["rank"].toJson(), Encoder::decode(*score["userName"].asString()),
                                    score["value"].toJson()));
    }
    return lines;
}

// A document arrives as JSON text inside the JSON reply. Parsing it compares the contents, not the
// spelling.
Value documents(const WebReply& reply) {
    const Value found = reply.json()["jsonDocList"];
    Value parsed = Value::list();
    for (const Value& document : found.items())
        parsed.push(json(*document["jsonDoc"].asString()));
    return parsed;
}

// Needs a reply with at least one document.
Value firstDocId(const WebReply& reply) {
    return reply.json()["jsonDocList"].at(0)["docId"];
}

class BackendTest : public ServerTest {
protected:
    using ServerTest::ServerTest;

    WebReply generateId(const Value& body) {
        return web.call("runCustomCode", Value::map({{"name", "UserIdGenerator"}, {"body", body}}));
    }

    WebReply save(const std::string& board, const Identity& player, int value) {
        return web.call("saveUserScore", onBoard(board, player.name).set("value", value), player);
    }

    WebReply ranking(const std::string& board) { return web.call("getTopRankings", Value::map({{"board", board}})); }
    Value round() { return web.call("runCustomCode", json(R"({"name": "VsWorld"})")).json()["game"]; }

    WebReply profileOf(const std::string& onlineId) {
        return web.call("findDocumentByKeyValue", in("users", {{"key", "userId"}, {"value", onlineId}}));
    }

    // Looks up the document with the owner's id, then writes it as caller. Keeping the two apart
    // lets a test try a stranger or nobody at all.
    WebReply writeProfile(const Identity& owner, const Value& document, const Identity& caller) {
        const Value docId = firstDocId(profileOf(owner.onlineId));
        return web.call("updateDocumentById", in("users", {{"docId", docId}, {"document", document}}), caller);
    }
};

TEST_F(BackendTest, AnAccountExistsOnlyOnceItIsCreated) {
    // Reserving gives out an id for the name but opens no account, hence the 404 replies that
    // follow.
    const Identity cy = web.reserve("Cy");
    EXPECT_TRUE(isUuid(cy.onlineId));
    EXPECT_EQ(outcome(web.call("getUser", named("Cy"))), "404 not_found");
    EXPECT_EQ(outcome(web.call("authenticateUser", accountOf(cy))), "404 not_found");
    // The name is held for the id it was reserved with, so another id cannot claim it.
    EXPECT_EQ(outcome(web.call("createUser", accountOf({"Cy", makeUuid()}))), "400 name_taken");
    const std::string loud = shouted(cy.onlineId);
    // The id is refused inside an address however its letters are written: as it is, all in
    // capitals, or with only its first nine characters in capitals.
    for (const std::string& email :
         {cy.onlineId + "@x", loud + "@x", "cy." + loud.substr(0, 9) + cy.onlineId.substr(9)})
        EXPECT_EQ(outcome(web.call("createUser", accountOf(cy).set("email", email))), "400 bad_request") << email;

    const Value created = web.call("createUser", accountOf(cy).set("email", "cy@x")).json();
    EXPECT_EQ(created["userName"], named("Cy")["userName"]);
    EXPECT_TRUE(created["devicePass"].asString());
    EXPECT_EQ(web.call("getUser", named("Cy")).json(), named("Cy"));
    EXPECT_EQ(web.call("authenticateUser", accountOf(cy)).json()["userName"], named("Cy")["userName"]);
    // Ann's id is valid, but for her own account only.
    EXPECT_EQ(outcome(web.call("authenticateUser", accountOf({"Cy", ann.onlineId}))), "401 bad_credentials");
    EXPECT_EQ(outcome(web.call("createUser", accountOf(cy))), "400 account_exists");
}

TEST_F(BackendTest, AnOnlineIdThatAnOlderServerKeptInAnEmailAddressIsForgotten) {
    const Identity cy = web.reserve("Cy");
    EXPECT_EQ(outcome(web.call("createUser", accountOf(cy).set("email", "cy@x"))), "200");
    // The rows are changed while no server has the file open, and the inner block closes the
    // connection before the server starts again.
    server.stop();
    {
        SQLite::Database database((server.folder() / "hauntdash.db").string(), SQLite::OPEN_READWRITE);
        // Cy's address holds his own id in capitals, so the clean-up at the start has to ignore
        // case.
        database.exec(fmt::format("UPDATE players SET email = 'Cy.{}@x' WHERE name = 'Cy'", shouted(cy.onlineId)));
        // This address only looks alike. The id in it is not Ann's, so it must survive.
        database.exec("UPDATE players SET email = 'ann.00000000-0000-0000-0000-000000000000@x' WHERE name = 'Ann'");
    }
    server.start();
    SQLite::Database database((server.folder() / "hauntdash.db").string());
    EXPECT_TRUE(database.execAndGet("SELECT email FROM players WHERE name = 'Cy'").isNull());
    EXPECT_EQ(database.execAndGet("SELECT email FROM players WHERE name = 'Ann'").getString(),
              "ann.00000000-0000-0000-0000-000000000000@x");
}

TEST_F(BackendTest, NamesThatChatWouldConfuseOrRefuseAreNotGiven) {
    web.reserve("Weiß");
    web.reserve("Ёж");
    // Case is ignored beyond ASCII as well: "WEISS" clashes with "Weiß", since ß counts as ss, and
    // "ёЖ" with "Ёж".
    for (const char* name : {"Ann", "ann", "WEISS", "ёЖ"})
        EXPECT_EQ(generateId(named(name)).json(), json(R"({"exception": "duplicateUser"})")) << name;
    // Separators, a line break, the single character ﬁ that stands for two letters, a byte that is
    // no UTF-8, and a name of 201 characters.
    const std::string impossible[]{"A B", "a@b", "a/b", "a;b", "a\nb", "ﬁn", "\xff", std::string(201, 'a')};
    for (const std::string& name : impossible)
        EXPECT_EQ(generateId(named(name)).status, 400) << name;
    EXPECT_EQ(outcome(generateId(json(R"({"userName": "not encoded"})"))), "400 bad_name");
}

TEST_F(BackendTest, OneOfManyRivalsGetsTheName) {
    std::atomic<int> winners = 0;
    std::vector<std::jthread> rivals;
    for (int i = 0; i < 8; ++i) {
        rivals.emplace_back([&] {
            const Value script = Value::map({{"name", "UserIdGenerator"}, {"body", named("Cy")}});
            // A loser's reply has no userId and adds 0.
            winners += WebProbe(server).call("runCustomCode", script).json().contains("userId");
        });
    }
    // Destroying the threads joins them, so the count is final before it is read.
    rivals.clear();
    EXPECT_EQ(winners, 1);
}

TEST_F(BackendTest, AnIdFromAnotherServerOpensAnAccountUnderAFreeName) {
    // It has the shape of a UUID but contains letters that are no hexadecimal digits, so this
    // server cannot have made it.
    const std::string foreignId = "zzzzzzzz-0000-1111-2222-zzzzzzzzzzzz";
    EXPECT_EQ(outcome(web.call("createUser", accountOf({"ANN", foreignId}))), "400 name_taken");
    // An id belongs to one account, even when the name asked for is free.
    EXPECT_EQ(outcome(web.call("createUser", accountOf({"Cy", ann.onlineId}))), "400 id_taken");
    EXPECT_EQ(outcome(web.call("createUser", accountOf({"Cy", "1234"}))), "400 bad_request");
    EXPECT_EQ(outcome(web.call("createUser", accountOf({"Cy", foreignId}))), "200");
    // The profile document comes into being together with the account, without a write by the
    // player.
    EXPECT_EQ(documents(profileOf(foreignId)).at(0), named("Cy").set("userId", foreignId));
}

TEST_F(BackendTest, GuessingIsSlowedDownWithoutTellingARightGuess) {
    int guesses = 0;
    // Ids made up at random get 404 until the server stops answering guesses. The two bounds put
    // that point between 20 and 29 guesses.
    while (profileOf(makeUuid()).status == 404)
        ASSERT_LT(++guesses, 30);
    EXPECT_GE(guesses, 20);
    // One attempt is earned back every few seconds, so a right one may slip through between two wrong ones.
    EXPECT_TRUE(eventually([&] {
        web.call("authenticateUser", accountOf({"Ann", makeUuid()}));
        // The right id gets the same 429 as a wrong one. A different answer would tell a guesser
        // that the id was right.
        return outcome(web.call("authenticateUser", accountOf(ann))) == "429 too_many_attempts";
    }));
    // Only that account is slowed down, and the other players behind the same address sign in as usual.
    EXPECT_EQ(outcome(web.call("authenticateUser", accountOf(bob))), "200");
    EXPECT_EQ(outcome(web.call("getUser", named("Ann"))), "200");
    // The delay wears off by itself, so the owner of the account is not shut out for good.
    EXPECT_TRUE(eventually([&] { return web.call("authenticateUser", accountOf(ann)).status == 200; }));
}

TEST_F(BackendTest, WholeRankingsWaitForEachOtherAndHoldUpNoSignIn) {
    {
        // The server is running and uses the file too, so the connection waits up to 5 s for a
        // lock.
        SQLite::Database database((server.folder() / "hauntdash.db").string(), SQLite::OPEN_READWRITE, 5000);
        // Writes 100000 scores in one statement, enough to make each full ranking slow.
        database.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                      "INSERT INTO scores (board, player, value) SELECT 'Large', (SELECT id FROM players WHERE "
                      "name = 'Ann'), i FROM n");
    }
    std::vector<std::future<int>> rankings;
    for (int reader = 0; reader < 6; ++reader) {
        // Each reader has a probe of its own, so the requests reach the server side by side.
        rankings.push_back(std::async(std::launch::async, [this] {
            return WebProbe(server).call("getTopRankings", Value::map({{"board", "Large"}})).status;
        }));
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(outcome(web.call("authenticateUser", accountOf(bob))), "200");
    // The last ranking is still not done, which proves that the sign-in just before it was
    // answered while rankings were at work.
    EXPECT_EQ(rankings.back().wait_for(0s), std::future_status::timeout);
    for (auto& ranking : rankings)
        EXPECT_EQ(ranking.get(), 200);
}

TEST_F(BackendTest, TheRatingBoardRanksEachPlayerOnceWithStableTies) {
    EXPECT_THAT(entries(ranking("Hauntdash")), ElementsAre());
    for (const char* operation : {"getUserScore", "getLastScoreByUser", "getUserRanking"})
        EXPECT_EQ(outcome(web.call(operation, onBoard("Hauntdash", "Ann"))), "404 not_found") << operation;

    const Identity cy = web.signUp("Cy");
    // Bob saves before Ann, and that order decides their tie further down.
    save("Hauntdash", bob, 1500);
    save("Hauntdash", ann, 1500);
    const Value scoreId = save("Hauntdash", cy, 1500).json()["scoreList"].at(0)["scoreId"];
    const Value edit = Value::map({{"scoreId", scoreId}, {"value", 1516}});
    EXPECT_EQ(web.call("editScoreValueById", edit, cy).json()["name"], "Hauntdash");
    // On this board a player has a single score. Saving 1500 again neither adds one nor sets the
    // 1516 back.
    EXPECT_THAT(entries(save("Hauntdash", cy, 1500)), ElementsAre("0 Cy 1516"));

    const auto lines = entries(ranking("Hauntdash"));
    EXPECT_THAT(lines, ElementsAre("1 Cy 1516", "2 Bob 1500", "3 Ann 1500"));
    // Each player's own ranking must be the very line that the full list shows for that place.
    for (std::size_t place = 0; const char* name : {"Cy", "Bob", "Ann"})
        EXPECT_THAT(entries(web.call("getUserRanking", onBoard("Hauntdash", name))), ElementsAre(lines.at(place++)));
}

TEST_F(BackendTest, BestScoresPileUpAndAreRankedAmongFriends) {
    const Identity cy = web.signUp("Cy");
    for (const auto& [player, value] : {std::pair{ann, 5}, {bob, 9}, {cy, 7}, {ann, 8}, {ann, 6}})
        save("Survival", player, value);
    // This board keeps all scores of a player, listed in the order they were saved.
    EXPECT_THAT(entries(web.call("getUserScore", onBoard("Survival", "Ann"))),
                ElementsAre("0 Ann 5", "0 Ann 8", "0 Ann 6"));
    EXPECT_THAT(entries(web.call("getLastScoreByUser", onBoard("Survival", "Ann"))), ElementsAre("0 Ann 6"));
    // Ann's best score, 8, stands for her and comes second to Bob's 9.
    EXPECT_THAT(entries(web.call("getUserRanking", onBoard("Survival", "Ann"))), ElementsAre("2 Ann 8"));

    Value group = json(R"({"board": "Survival"})");
    // A name without an account and one listed twice must neither fail the call nor double Cy's
    // score.
    for (const char* name : {"Cy", "Ann", "Nobody", "Cy"})
        group.listAt("userNames").push(Encoder::encode(name));
    // Places are counted within the group, so Ann's 8 is first here although Bob has 9 on the
    // whole board.
    EXPECT_THAT(entries(web.call("getTopRankingsByGroup", group)),
                ElementsAre("1 Ann 8", "2 Cy 7", "3 Ann 6", "4 Ann 5"));
    EXPECT_EQ(outcome(web.call("getTopRankingsByGroup", group.set("board", "vs_world"))), "404 not_found");
}

TEST_F(BackendTest, OnlyItsOwnerWritesAScore) {
    const Value scoreId = save("Survival", ann, 3).json()["scoreList"].at(0)["scoreId"];
    // The body names Ann in every call, so only the credentials sent with it can tell who is
    // writing.
    const Value write = onBoard("Survival", "Ann").set("scoreId", scoreId).set("value", 99);
    for (const char* operation : {"saveUserScore", "editScoreValueById"}) {
        EXPECT_EQ(outcome(web.call(operation, write)), "401 bad_credentials");
        EXPECT_EQ(outcome(web.call(operation, write, {"Ann", bob.onlineId})), "401 bad_credentials");
        EXPECT_EQ(outcome(web.call(operation, write, bob)), "401 not_owner");
    }
    // Ann's credentials are right, and the call fails for want of a score with that id.
    EXPECT_EQ(outcome(web.call("editScoreValueById", write.clone().set("scoreId", "77"), ann)), "404 not_found");
    // A board has to exist: neither a piece of SQL nor a name that merely resembles that of a
    // round opens a new one.
    for (const char* board : {"x'; DROP TABLE scores; --", "round-1-9", "round-2-0", "round-1-00"})
        EXPECT_EQ(outcome(save(board, ann, 1)), "404 not_found") << board;
    // None of the refused writes has changed or added anything.
    EXPECT_THAT(entries(ranking("Survival")), ElementsAre("1 Ann 3"));
}

TEST_F(BackendTest, AProfileTravelsByItsCodeWhichIsNeverStored) {
    Value profile = json(R"({"settings": {"locale": "de_DE"}, "statistics": {"fastestAns": 0.25}})");
    // The code appears once as a value of its own and once in the middle of a text.
    profile.mapAt("settings").set("onlineId", ann.onlineId).set("note", "my code is " + ann.onlineId);
    const Value forged = profile.clone().set("userId", "other").set("userName", Encoder::encode("Bob"));
    EXPECT_EQ(outcome(writeProfile(ann, forged, bob)), "401 not_owner");
    EXPECT_EQ(outcome(writeProfile(ann, forged, {})), "401 bad_credentials");
    // The owner's write is accepted, but the userId and userName forged in it are replaced by her
    // own.
    EXPECT_EQ(outcome(writeProfile(ann, forged, ann)), "200");

    profile.merge(named("Ann").set("userId", ann.onlineId));
    // The document comes back with the code in both places, although the server does not keep it.
    EXPECT_EQ(documents(profileOf(ann.onlineId)), Value::list({profile}));
    EXPECT_EQ(outcome(profileOf(makeUuid())), "404 not_found");
    // Shows that the profile has reached the disk and that the search can find text there.
    // Otherwise the next check would prove nothing.
    EXPECT_TRUE(isOnDisk(server, "de_DE"));
    EXPECT_FALSE(isOnDisk(server, ann.onlineId));
}

TEST_F(BackendTest, FriendsAreFoundByNameAndSocialIdAlone) {
    const Value terms = json(R"([{"key": "facebookId", "value": "11"}, {"key": "facebookId", "value": "22"}])");
    const Value query = in("users", {{"anyOf", terms}});
    writeProfile(ann, json(R"({"facebookId": "11", "settings": {"onlineId": ""}})"), ann);
    // Only the name and the social id reach another player. The settings stay out.
    EXPECT_EQ(documents(web.call("findAllDocumentsByQuery", query, bob)),
              Value::list({named("Ann").set("facebookId", "11")}));
    EXPECT_EQ(outcome(web.call("findAllDocumentsByQuery", query)), "401 bad_credentials");

    // Looking a player up by name is refused in either kind of query, even with a valid sign-in.
    const Value byName = named("Ann").set("key", "userName").set("value", Encoder::encode("Ann"));
    EXPECT_EQ(outcome(web.call("findDocumentByKeyValue", in("users", byName.entries()), bob)), "400 bad_request");
    EXPECT_EQ(outcome(web.call("findAllDocumentsByQuery", in("users", {{"anyOf", Value::list({byName})}}), bob)),
              "400 bad_request");

    // A profile written without the social id gives up the old one, so the query finds nobody.
    writeProfile(ann, json("{}"), ann);
    EXPECT_EQ(outcome(web.call("findAllDocumentsByQuery", query, bob)), "404 not_found");
}

TEST_F(BackendTest, NotificationsWaitForTheOwnerOfTheSocialId) {
    const Value search = in("notifications", {{"key", "facebookId"}, {"value", "11"}});
    const Value result = json(R"({"facebookId": "11", "type": "2", "score": 4, "newScore": 6})");
    const Value insertion = in("notifications", {{"document", result}});
    writeProfile(ann, json(R"({"facebookId": "11"})"), ann);
    // Ann drops the id and Bob then enters the same one. The notifications stay with Ann, who had
    // it first.
    writeProfile(ann, json("{}"), ann);
    writeProfile(bob, json(R"({"facebookId": "11"})"), bob);
    // Inserted without credentials: anyone may leave a notification, but reading and deleting are
    // for the owner.
    const Value removal = in("notifications", {{"docId", firstDocId(web.call("insertDocument", insertion))}});

    EXPECT_EQ(outcome(web.call("findDocumentByKeyValue", search, bob)), "401 not_owner");
    EXPECT_EQ(outcome(web.call("deleteDocumentById", removal, bob)), "401 not_owner");
    EXPECT_EQ(documents(web.call("findDocumentByKeyValue", search, ann)), Value::list({result}));
    EXPECT_EQ(outcome(web.call("deleteDocumentById", removal, ann)), "200");
    EXPECT_EQ(outcome(web.call("deleteDocumentById", removal, ann)), "404 not_found");
    EXPECT_EQ(outcome(web.call("findDocumentByKeyValue", search, ann)), "404 not_found");

    // The list is empty again at this point, so exactly 100 fit and the next one is refused.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(outcome(web.call("insertDocument", insertion)), "200");
    EXPECT_EQ(outcome(web.call("insertDocument", insertion)), "413 too_large");
    EXPECT_EQ(outcome(web.call("insertDocument", in("users", {{"document", result}}), ann)), "400 bad_request");
}

TEST_F(BackendTest, ARoundHasEveryCardOnceAndANameOfItsOwn) {
    const Value game = round();
    EXPECT_EQ(game["gameTime"], 120);
    EXPECT_EQ(game["pauseTime"], 30);
    std::set<std::string> cards;
    // Reading each card and writing it anew gives equal cards equal text, so the set would expose
    // a duplicate. The 120 entries and 120 different texts together rule one out.
    for (const Value& card : game["cards"].items())
        cards.insert(CardData::fromOnlineText(*card.asString()).value().toOnlineText());
    EXPECT_EQ(cards.size(), 120);
    EXPECT_EQ(game["cards"].size(), 120);
    // A second call within the round gets the same cards, as all players share one game.
    EXPECT_EQ(round()["cards"], game["cards"]);

    server.stop();
    server.start();
    // Asks the restarted server through a new probe.
    WebProbe later(server);
    const std::string name = *game["gameName"].asString();
    // Names must not start over after a restart, or scores of two different rounds would meet on
    // one board.
    EXPECT_NE(later.call("runCustomCode", json(R"({"name": "VsWorld"})")).json()["game"]["gameName"], name);
    // The board of the round before the restart still accepts a score.
    EXPECT_EQ(outcome(later.call("saveUserScore", onBoard(name, "Ann").set("value", 1), ann)), "200");
}

class ShortRoundsTest : public BackendTest {
protected:
    // With rounds and pauses of 1 s, a whole change of rounds fits into a test.
    ShortRoundsTest() : BackendTest({.chat = false, .roundTime = 1s, .pauseTime = 1s}) {}
};

TEST_F(ShortRoundsTest, APauseAndANewRoundFollowAndLateScoresCount) {
    Value over;
    // The condition also keeps the reply it accepts, so over is the round at the moment its single
    // second was used up.
    ASSERT_TRUE(eventually([&] { return (over = round())["elapsedTime"] == 1; }));
    const std::string board = *over["gameName"].asString();
    // Passes through the pause, until a round with another name is on.
    ASSERT_TRUE(eventually([&] { return round()["gameName"] != board; }));
    EXPECT_NE(round()["cards"], over["cards"]);

    // Sent while the next round is already running. The board lists each player once with the best
    // score: of 5 and 9 Ann keeps 9, and of 7 and 2 Bob keeps 7.
    for (const auto& [player, value] : {std::pair{ann, 5}, {bob, 7}, {ann, 9}, {bob, 2}})
        save(board, player, value);
    EXPECT_THAT(entries(ranking(board)), ElementsAre("1 Ann 9", "2 Bob 7"));
}

} // namespace
} // namespace hd
