/*
 * Uploads game records to a running server the way a player's device would, then reads calendars,
 * ranks and best scores back through the other scripts. upload() expects "200" even when the
 * server will count none of the games, so whether a game counted shows only in a later bestGame(),
 * in results() or in the database. Tests that rely on fixed dates configure the calendar first,
 * since a game's date decides which event it belongs to.
 */
#include "server/ServerTest.h"

#include <SQLiteCpp/Database.h>

namespace hd {
namespace {

// The entries are out of order and uneven on purpose. "long" comes first but starts after event 1,
// "broken" has a start that is no date, and the last one has a number as its PID and dates without
// leading zeros. "long" ends in 2999, so it is the event that runs during the tests.
constexpr char TWO_EVENTS[] = R"([
    {"StartDate": "2020-02-01", "EndDate": "2999-01-01 18:30:00", "PID": "long", "Cat": "Grand Slam"},
    {"StartDate": "soon", "EndDate": "2020-01-01", "PID": "broken", "Cat": "Open"},
    {"StartDate": "2020-1-1", "EndDate": "2020-1-8", "PID": 1, "Cat": "Open & free"}])";

// The defaults make a game that counts: mode 2 and a length of 113 seconds, from 9:05:07 to
// 9:07:00. Times and dates go without leading zeros.
Value game(const std::string& nick, int points, const char* date, const char* start = "9:5:7",
           const char* end = "9:7:0") {
    // One answer is right when there are points and one is wrong when there are none, so even a
    // game of 0 points has an answer in it. Tests spoil single fields with set() afterwards.
    return Value::map({{"DeviceID", "D"},
                       {"Nick", nick},
                       {"GameMode", 2},
                       {"Points", points},
                       {"RightAnswers", points > 0 ? 1 : 0},
                       {"WrongAnswers", points > 0 ? 0 : 1},
                       {"GameDate", date},
                       {"StartTime", start},
                       {"EndTime", end}});
}

class TournamentTest : public ServerTest {
protected:
    // Each prover's onlineId is sent under the player's name as proof that the games under that
    // nick are theirs. `data` can bring further parts of the upload, such as "errors"; it is a
    // copy, so adding the games leaves the caller's value alone.
    void upload(const Value::List& games, const std::vector<Identity>& provers, Value data = {}) {
        Value proofs = Value::map();
        for (const Identity& player : provers)
            proofs.set(player.name, player.onlineId);
        data.set("games", Value::list(games));
        EXPECT_EQ(outcome(web.script("/dbhdstats.php", {{"gameData", data.toJson()}, {"proofs", proofs.toJson()}})),
                  "200");
    }

    // These scripts answer with URL variables, one of which holds JSON text, so the reply is
    // decoded twice.
    Value list(const char* path, const char* field, UrlVariables fields = {}) {
        return json(web.script(path, std::move(fields)).variables().at(field));
    }

    Value results(const std::string& event) { return list("/not/tournamentid.php", "ranks", {{"TID", event}}); }
    // The body is compared raw: "Games=0&Score=0" means that an event runs but no game counts,
    // while an empty body means that no event runs.
    std::string bestGame(const std::string& nick) { return web.script("/not/bestgame.php", {{"Nick", nick}}).body; }
};

TEST_F(TournamentTest, ScriptsNeedTheLoginAndTheirFields) {
    // The given userPass takes the place of the login that script() otherwise sends along.
    EXPECT_EQ(outcome(web.script("/not/ad.php", {{"userPass", "guess"}})), "401 bad_key");
    EXPECT_EQ(outcome(web.post("/dbhdstats.php", "gameData=%7B%7D")), "401 bad_key");
    // A broken percent escape is answered with 400 although the login is missing too, so the form
    // is parsed before the login is checked.
    EXPECT_EQ(outcome(web.post("/not/ad.php", "%zz")), "400 bad_request");
    EXPECT_EQ(outcome(web.script("/not/bestgame.php")), "400 bad_request");
    EXPECT_EQ(outcome(web.script("/dbhdstats.php", {{"gameData", "{"}})), "400 bad_request");
    EXPECT_EQ(outcome(web.script("/not/../keys.json")), "404 not_found");
}

TEST_F(TournamentTest, AdvertisingIsEmptyUntilTheHostConfiguresIt) {
    EXPECT_EQ(web.script("/not/ad.php").body, "");
    EXPECT_EQ(web.script("/not/showad.php").body, "");
    // The link and the text contain "&", "=" and "+", which would split or change the variables if
    // the server did not escape them.
    server.configure("ad.json", R"({"Link": "https://example.org/?a=1&b=2", "Content": "Boo + more"})");
    // The date is beyond the range of 32 bits and must come out in plain digits.
    server.configure("showad.json", R"({"Android": 1, "EndDate": 1900000000000})");
    EXPECT_EQ(web.script("/not/ad.php").variables(),
              (UrlVariables{{"Link", "https://example.org/?a=1&b=2"}, {"Content", "Boo + more"}}));
    EXPECT_EQ(web.script("/not/showad.php").body, "Android=1&EndDate=1900000000000");
}

TEST_F(TournamentTest, ByDefaultAnEventRunsEveryWeek) {
    const Value events = list("/not/tourcalendar.php", "tourcalendar");
    // An assertion, not an expectation, because at(0) below needs an event.
    ASSERT_GE(events.size(), 5);
    const Date first = parseCetDate(*events.at(0)["StartDate"].asString()).value();
    // Monday's midnight in CET is 23:00 on Sunday in UTC, so the hour is added before the time is
    // cut down to whole days.
    EXPECT_EQ(std::chrono::weekday(std::chrono::floor<std::chrono::days>(first + 1h)), std::chrono::Monday);
    for (Date start = first; const Value& event : events.items()) {
        EXPECT_EQ(parseCetDate(*event["StartDate"].asString()), start);
        // The sum moves `start` on as well, so the next event must begin exactly where this one
        // ends, without a gap or an overlap.
        EXPECT_EQ(parseCetDate(*event["EndDate"].asString()), start += 7 * 24h);
    }

    EXPECT_EQ(bestGame("Ann"), "Games=0&Score=0");
    upload({game("Ann", 12, "2999-1-1")}, {ann}); // a clock that runs ahead
    EXPECT_EQ(bestGame("Ann"), "Games=1&Score=12");
}

TEST_F(TournamentTest, TheHostsCalendarReplacesTheWeeklyOne) {
    server.configure("calendar.json", TWO_EVENTS);
    // The answer is sorted by start, lacks the entry with the unreadable date, pads the dates and
    // turns the PID 1 into a string.
    EXPECT_EQ(list("/not/tourcalendar.php", "tourcalendar"), json(R"([
        {"StartDate": "2020-01-01", "EndDate": "2020-01-08", "PID": "1", "Cat": "Open & free"},
        {"StartDate": "2020-02-01", "EndDate": "2999-01-01 18:30:00", "PID": "long", "Cat": "Grand Slam"}])"));
    // An unreadable calendar means no events at all; the server does not fall back to the weekly
    // ones.
    server.configure("calendar.json", "not JSON");
    EXPECT_EQ(list("/not/tourcalendar.php", "tourcalendar"), Value::list());
    EXPECT_EQ(bestGame("Ann"), "");
    EXPECT_EQ(results("long"), Value::list());
}

TEST_F(TournamentTest, OnlyProvedAndLongVsWorldGamesCount) {
    server.configure("calendar.json", TWO_EVENTS);
    upload({game("Ann", 90, "2020-3-1")}, {});
    // Ann's name comes with Bob's onlineId here, so a valid proof of one player must not vouch for
    // another.
    upload({game("Ann", 90, "2020-3-2")}, {bob, {"Ann", bob.onlineId}});
    // Ann proves all of these, so each must fail by its own flaw: the wrong mode, 55 seconds of
    // play, no points, an unreadable date, a day between the two events (8 January to 1 February),
    // and an entry that is no record.
    upload({game("Ann", 90, "2020-3-3").set("GameMode", 1), game("Ann", 90, "2020-3-4", "9:0:0", "9:0:55"),
            game("Ann", 90, "2020-3-5").set("Points", nullptr), game("Ann", 90, "someday"),
            game("Ann", 90, "2020-1-20"), 7},
           {ann});
    // Nobody grabbed in these.
    upload({game("Ann", 0, "2020-3-8").set("WrongAnswers", 0), game("Ann", 9, "2020-3-9").set("RightAnswers", -1),
            game("Ann", 9, "2020-3-10").set("RightAnswers", "9")},
           {ann});
    EXPECT_EQ(bestGame("Ann"), "Games=0&Score=0");

    // These sit just inside the rules: 56 seconds is long enough where 55 was not, and 23:59:30 to
    // 0:01:00 counts as 90 seconds across midnight. The third has no points but one wrong answer.
    upload({game("Ann", 3, "2020-3-6", "9:0:0", "9:0:56"), game("Ann", 4, "2020-3-7", "23:59:30", "0:1:0"),
            game("Ann", 0, "2020-3-11")},
           {ann});
    EXPECT_EQ(bestGame("Ann"), "Games=3&Score=4") << "a game of wrong grabs is played all the same";
    // The server has checked this onlineId several times by now, yet must not have written it down
    // in plain text.
    EXPECT_FALSE(isOnDisk(server, ann.onlineId));
}

TEST_F(TournamentTest, TheBestOfTheFirstThreeGamesEarnsPointsByRank) {
    server.configure("calendar.json", TWO_EVENTS);
    const Identity cy = web.signUp("Cy");
    // Ann's first three games in "long" are worth 10, 20 and 15, so her best is 20. Bob has 20 as
    // well but reached it earlier, which puts him ahead. Her game of 7 January falls into event 1,
    // where she is alone and so comes first.
    upload({game("Bob", 20, "2020-3-1"), game("Ann", 10, "2020-3-2"), game("Ann", 20, "2020-3-3"),
            game("Ann", 15, "2020-3-4"), game("Cy", 30, "2020-3-5"), game("Ann", 1, "2020-1-7")},
           {ann, bob, cy});
    upload({game("Ann", 99, "2020-3-1")}, {ann}); // dating it back does not make it one of the first three

    // The fourth game raises the count but not the score.
    EXPECT_EQ(bestGame("Ann"), "Games=4&Score=20");
    EXPECT_EQ(results("long"), json(R"([{"Rank": 1, "Nick": "Cy", "SCORE": 30, "TourPoints": 100},
                                        {"Rank": 2, "Nick": "Bob", "SCORE": 20, "TourPoints": 80},
                                        {"Rank": 3, "Nick": "Ann", "SCORE": 20, "TourPoints": 65}])"));
    // The ranks of the world add up the points of both events: Ann has 100 from event 1 and 65
    // from "long", which lifts her from third place to first.
    EXPECT_EQ(list("/not/worldtourranks.php", "ranks"), json(R"([{"Rank": 1, "Nick": "Ann", "TourPoints": 165},
                                                                 {"Rank": 2, "Nick": "Cy", "TourPoints": 100},
                                                                 {"Rank": 3, "Nick": "Bob", "TourPoints": 80}])"));
}

TEST_F(TournamentTest, AResentRecordIsStoredOnce) {
    server.configure("calendar.json", TWO_EVENTS);
    const Value extras = json(R"({"errors": [{"Message": "Oops"}], "capabilities": {"DeviceID": "D"}})");
    upload({game("Ann", 5, "2020-3-1")}, {ann}, extras);
    // The same game comes again with one more field. It must not count twice, but its stored
    // record takes over the new content.
    upload({game("Ann", 5, "2020-3-1").set("VsWorldRank", 2)}, {ann}, extras);
    // Without a proof, the same date and times must not overwrite Ann's record with 0 points.
    upload({game("Ann", 0, "2020-3-1")}, {});
    EXPECT_EQ(bestGame("Ann"), "Games=1&Score=5");

    // SQLiteCpp opens a database read-only by default, so this second connection cannot disturb
    // the running server's data.
    SQLite::Database database((server.folder() / "hauntdash.db").string());
    // One row each for the game, the error and the capabilities, although the last two were also
    // sent twice.
    EXPECT_EQ(database.execAndGet("SELECT count(*) FROM uploads").getInt(), 3);
    EXPECT_EQ(json(database.execAndGet("SELECT json FROM uploads WHERE kind = 'game'").getString())["VsWorldRank"], 2);
}

} // namespace
} // namespace hd
