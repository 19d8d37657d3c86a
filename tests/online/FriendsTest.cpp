/*
 * Drives one simulated phone through challenges, room invitations and the friends' ranking, with a
 * scripted social network beside the server. handPhoneTo switches profile and social account
 * together and relaunches, so that a single device plays several people in turn. The challenge
 * results that the game announces gather in outcomes, while web reads and writes the server's
 * documents directly, to stage or observe what the game itself doesn't show. The challenge tests
 * begin with sendChallenge, which has Ann signed up and her inbox readable before the phone
 * changes hands.
 */
#include "event/GameBus.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/room/RoomRecord.h"
#include "game/notification/message/TextMessage.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/FriendsList.h"
#include "game/ui/screens/OnlineGameInviteFacebookFriendsPopup.h"
#include "game/utils/Encoder.h"
#include "game/utils/ProfileUtil.h"
#include "platform/core/Random.h"
#include "platform/ui/ResourceManager.h"
#include "server/host/ChildProcess.h"
#include "support/extensions/Phone.h"
#include "support/online/OnlineFixture.h"
#include "support/server/RoomsProbe.h"

#include <gmock/gmock.h>

#include <list>

namespace hd {
namespace {

using testing::ElementsAre;

constexpr auto ANN = "101", BOB = "102";

Value inCollection(std::string_view collection, Value::Map members) {
    return Value::map(std::move(members)).set("database", "default").set("collection", collection);
}

class FriendsFixture : public OnlineFixture {
protected:
    /// The friends share one phone, each with a profile and an account on the network.
    void handPhoneTo(const std::string& name, const char* id, std::vector<std::string> arguments = {}) {
        // Someone who gets the phone back keeps the profile from before: Ann returns for Bob's
        // result with the settings and the onlineId that she had when she sent the challenge.
        if (!ProfileUtil::profiles().contains(name))
            ProfileUtil::createProfile(name);
        ProfileUtil::setActiveProfile(name);
        ProfileUtil::getActiveProfileSettings().set("facebookId", id);
        social.userId = id;
        // Replaces the previous launch's arguments, so the request id that Bob started with is
        // gone when Ann relaunches with the empty default.
        device.options().arguments = std::move(arguments);
        relaunch();
        gameBus().addEventListener(GameEvent::TEXT_MESSAGE_INITIATED, this, [this](const TextMessageInitiated& event) {
            if (event.textMessage.id == "facebook_challenge_completed")
                outcomes.push_back(event.textMessage.text());
        });
    }

    void dismissPrompt() {
        waitFor(localize("no_thanks"));
        device.advance(0.6s);
        device.tap(localize("no_thanks"));
        device.advance(0.6s);
    }

    // social refers into phone, so phone has to stay declared before it: members are initialised
    // in this order.
    Phone phone{*this};
    ScriptedSocial& social = *phone.social;
    WebProbe web{server};
    std::vector<std::string> outcomes;
};

class ChallengeTest : public FriendsFixture {
protected:
    // Ends a survival game on purpose: after the right grabs comes a wrong one, and Back declines
    // the offer to be saved, so that the game over screen follows. The number of right grabs
    // decides who wins a challenge: Ann's single one is beaten by Bob's three.
    void playSurvival(int rightGrabs) {
        go();
        for (int card = 0; card < rightGrabs; ++card) {
            grabRight();
            device.advance(0.5s);
        }
        grabWrong();
        waitFor(localize("save_me"));
        device.pressKey(Key::Back);
        waitForScreen(MainUI::GAME_OVER);
    }

    /// 200 while documents wait for Ann, 404 when none does, and 401 until her address is hers.
    int inboxStatus() {
        // Looks Ann up by name instead of taking the active profile, so the inbox can be asked for
        // while Bob holds the phone. Before she has an onlineId, an empty string goes along in its
        // place.
        const Value ann = ProfileUtil::profiles()["Ann"]["settings"];
        const Value search = inCollection("notifications", {{"key", "facebookId"}, {"value", ANN}});
        return web.call("findDocumentByKeyValue", search, {"Ann", ann["onlineId"].asString().value_or("")}).status;
    }

    // The fields have to be valid JSON, as the parsed value is taken without a check. facebookId
    // is added here because it is the key by which inboxStatus searches.
    void notifyAnn(std::string_view fields) {
        const Value document = Value::fromJson(fields).value().set("facebookId", ANN);
        ASSERT_EQ(web.call("insertDocument", inCollection("notifications", {{"document", document}})).status, 200);
    }

    void sendChallenge() {
        launchToCastle();
        enterSurvival();
        playSurvival(1);
        device.tap("challenge");
        // Signing up and claiming the address are separate steps: with the id stored, inboxStatus
        // can still answer 401. The 404 tells that the inbox is Ann's and empty, and only from
        // that state does a later 200 show that a result has arrived.
        await("Ann's inbox", [] { return !ProfileUtil::profiles()["Ann"]["settings"]["onlineId"].isNull(); });
        await("its claim", [this] { return inboxStatus() == 404; });
    }
};

TEST_F(ChallengeTest, IsSentAcceptedAtLaunchPlayedAndReportedBack) {
    sendChallenge();
    const ScriptedSocial::SentRequest request = social.sent.at(0);
    // Taken while Ann's game is still running; after the phone is handed over, player() is Bob's.
    const int toBeat = player().allScore();
    EXPECT_EQ(Value::fromJson(request.data), Value::map({{"type", "2"}, {"score", toBeat}}));

    handPhoneTo("Bob", BOB, {"request_ids=" + request.id});
    waitFor(fmt::format("Ann Lee scored {}. Can you beat that?", toBeat));
    dismissPrompt();
    playSurvival(3);
    const std::string outcome = fmt::format("Bob Stone won against Ann Lee in {} with a score of {}!",
                                            localize("HintInStartGame.singleplayer"), player().allScore());
    EXPECT_EQ(social.stories.at(0).description, outcome);
    // Emptying the list here lets the last check see just what Ann's launch announces. Without the
    // exchange, Bob's own announcement would still be in it and the same text would stand there
    // twice.
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome));
    // Bob's game has to deliver the result before the next relaunch ends it.
    await("the result", [this] { return inboxStatus() == 200; });

    handPhoneTo("Ann", ANN);
    await(outcome);
    await("its deletion", [this] { return inboxStatus() == 404; });
    EXPECT_THAT(outcomes, ElementsAre(outcome));
}

TEST_F(ChallengeTest, AResultAmongMalformedOnesIsAnnouncedOnceAndAllAreDeleted) {
    sendChallenge();
    handPhoneTo("Ann", ANN);
    // Of the four documents, this one has text and a list where scores belong, the second has a
    // path instead of a player's id, and the third has a type that isn't announced as a result.
    // All of them are to be deleted, and the last alone announced.
    notifyAnn(R"({"type": "2", "score": "high", "newScore": [], "completedByID": "102"})");
    notifyAnn(R"({"type": "2", "score": 1, "newScore": 2, "completedByID": "me/feed"})");
    notifyAnn(R"({"type": "1", "score": 1, "newScore": 2, "completedByID": "102"})");
    // A tie counts for the challenger: 9 against 9 reads as lost for Bob. Type "3" leads to the
    // vsworld wording, where "2" in the test above leads to singleplayer.
    notifyAnn(R"({"type": "3", "score": 9, "newScore": 9, "completedByID": "102"})");
    social.calls.clear();
    // Three activations follow each other without waiting for an answer, and still the result may
    // be announced just once and Bob looked up once. The list of calls also shows that "me/feed"
    // was not requested.
    for (int activation = 0; activation < 3; ++activation) {
        device.minimise();
        device.restore();
    }
    await("the deletions", [this] { return inboxStatus() == 404; });
    // The inbox is already empty here; the extra second gives a repeated announcement time to turn
    // up.
    device.advance(1s);
    EXPECT_THAT(outcomes, ElementsAre("Bob Stone lost against Ann Lee in " + localize("HintInStartGame.vsworld") +
                                      " with a score of 9!"));
    EXPECT_THAT(social.calls, ElementsAre("GET me", "GET 102"));
}

using RoomInvitationTest = FriendsFixture;

TEST_F(RoomInvitationTest, LeadsIntoItsRoomFromWhichMoreFriendsCanBeInvited) {
    std::list<RoomsProbe> hosts;
    std::string roomId;
    launchToCastle();
    // Each round overwrites roomId, so it ends as Bob's room. Cy's stays as another room into
    // which the invitation must not lead. With three seats, Bob and Ann leave one free for the
    // friend she invites.
    for (const char* name : {"Cy", "Bob"}) {
        const GameConfiguration room{.gameMode = GameMode::HotseatOnline,
                                     .cards = CardData::getRandomDeck(rng(), GameSettings::MAX_CARDS, 0.5),
                                     .creator = name,
                                     .maxPlayers = 3,
                                     .hostSettings = HostSettings()};
        RoomsProbe& host = hosts.emplace_back(server, web.signUp(name));
        roomId = host.createRoom(3, RoomRecord::toProperties(room, {}));
        host.enter(roomId);
    }
    const Value invitation = Value::map({{"type", "1"}, {"roomId", roomId}});
    handPhoneTo("Ann", ANN, {"request_ids=" + social.addRequest(BOB, invitation.toJson())});
    waitForViewSwitch();
    await("the room", [this] { return device.find<OnlineGameInviteFacebookFriendsPopup>() != nullptr; });
    EXPECT_EQ(multiplayer().roomId(), roomId);

    device.advance(1.1s);
    device.tap(localize("facebook.invite.button"));
    device.advance(1.2s);
    EXPECT_EQ(Value::fromJson(social.sent.at(0).data), invitation);
    EXPECT_FALSE(device.find<OnlineGameInviteFacebookFriendsPopup>());
}

class FriendsRankingTest : public FriendsFixture {
protected:
    // An update goes by docId, which signing up doesn't give, so the user's document is first
    // searched by onlineId. The scores are saved as separate entries, which lets one player have
    // more of them than the ranking shows.
    void addPlayer(const std::string& name, const std::string& id, const std::vector<int>& scores) {
        const Identity player = web.signUp(name);
        const Value found =
            web.call("findDocumentByKeyValue", inCollection("users", {{"key", "userId"}, {"value", player.onlineId}}))
                .json()["jsonDocList"]
                .at(0);
        const Value document = Value::map({{"facebookId", id}});
        web.call("updateDocumentById", inCollection("users", {{"docId", found["docId"]}, {"document", document}}),
                 player);
        for (const int score : scores) {
            const Value entry =
                Value::map({{"board", "Survival"}, {"userName", Encoder::encode(name)}, {"value", score}});
            web.call("saveUserScore", entry, player);
        }
    }

    void openFromTheRecords() {
        MainUI::show(MainUI::RECORDS);
        waitForScreen(MainUI::RECORDS);
        device.tap(localize("friends"));
    }

    // Needs the friends' list on the screen, as the found control is used without a check. A row
    // becomes one string, such as "2 Cy 45".
    std::vector<std::string> rows() {
        std::vector<std::string> texts;
        for (const FriendRank& row : device.find<FriendsList>()->ranks())
            texts.push_back(fmt::format("{} {} {}", row.rank, row.name, row.score));
        return texts;
    }
};

TEST_F(FriendsRankingTest, ShowsThreeScoresOfEachFriendWithNameAndPicture) {
    const std::filesystem::path folder = device.dataDirectory() / "graph";
    // The folders imitate the paths of the Graph API: a request for 102/picture is answered with
    // the file of that name, which therefore has no extension.
    std::filesystem::create_directories(folder / BOB);
    Bitmap(50, 50, Pixel::of(0xFF8000)).savePng(folder / BOB / "picture");
    // Port 0 lets the system pick a free port, and -u keeps Python from buffering the greeting
    // that names it. Split at spaces, the greeting has the port as its sixth word, index 5.
    hd::server::ChildProcess graph(
        {"/usr/bin/env", "python3", "-um", "http.server", "0", "-b", "127.0.0.1", "-d", folder.string()});
    // "Serving HTTP on 127.0.0.1 port 40123 …"
    build.facebookGraphUrl = fmt::format("http://127.0.0.1:{}", split(graph.readLine(20s).value(), ' ').at(5));

    // With an empty name from the network, the row falls back to the name of the score entry,
    // "Cy", whereas Bob's shows his full name from the network.
    social.people["103"] = "";
    addPlayer("Bob", BOB, {20, 30, 40, 50});
    addPlayer("Cy", "103", {45, 10});
    addPlayer("Stranger", "999", {99});
    launchToCastle();
    openFromTheRecords();
    await("Bob Stone");
    // Bob's 20 is dropped as his fourth score, and the Stranger's 99 would lead the list but
    // belongs to nobody's friend. That leaves 50, 45, 40, 30 and 10.
    EXPECT_THAT(rows(), ElementsAre("1 Bob Stone 50", "2 Cy 45", "3 Bob Stone 40", "4 Bob Stone 30", "5 Cy 10"));
    await("the picture", [this] {
        return std::ranges::any_of(device.findAll<Image>(), [](Image* image) {
            return image->name() == "picture" && image->texture().width() == 50;
        });
    });
    device.advance(1s);
    // All scores were saved to the Survival board, so the other mode has none to show.
    device.tap(localize("HintInStartGame.vsworld"));
    await(localize("no_friends_in_leaderboard"));
    EXPECT_THAT(rows(), ElementsAre());
}

TEST_F(FriendsRankingTest, ATakenNameIsChangedFirstAndAFailureIsTold) {
    // Takes the name on the server before the game can sign up with it, which forces the change of
    // name.
    web.signUp("Ann");
    launchToCastle();
    openFromTheRecords();
    await("the name change", [] { return MainUI::activeScreenId() == MainUI::CHANGE_PROFILE_NAME; });
    device.advance(1s);
    // With no people left in the scripted network, the profile request that follows the new name
    // fails.
    social.people.clear();
    ProfileUtil::changeActiveProfileName("Annie");
    device.pressKey(Key::Back);
    await(localize("facebook.profile_error"));
    waitForScreen(MainUI::FRIENDS);
    EXPECT_TRUE(device.find("Annie vs friends"));
}

} // namespace
} // namespace hd
