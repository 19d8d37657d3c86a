/*
 * Takes a hosted room through chat, departure and outage, with Bob as a witness outside the game:
 * his probes tell whether a room still exists and which lines reached him. The constructor
 * launches the game and starts to tally events by name and to collect chat lines, and openRoom
 * then brings both players in. Tests of an outage call recoverLikeAGame before they disturb the
 * network, because it installs the reaction to the loss. After that a test leaves or changes the
 * network and reads the tallies.
 */
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/RecoveringConnectionPopup.h"
#include "platform/ui/ResourceManager.h"
#include "support/online/OnlineFixture.h"
#include "support/server/ChatProbe.h"
#include "support/server/RoomsProbe.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

using testing::ElementsAre;

/// Ann hosts a room on this device, and Bob is in it through the probes.
class HubTest : public OnlineFixture {
protected:
    HubTest() {
        launchToCastle();
        for (const auto& event :
             {MultiplayerEvent::MULTIPLAYER_DEACTIVATED, MultiplayerEvent::CHAT_CONNECTION_RECOVERED,
              MultiplayerEvent::CHAT_CONNECTION_RECOVERY_FAILED, MultiplayerEvent::APPWARP_CONNECTION_RECOVERED,
              MultiplayerEvent::APPWARP_CONNECTION_RECOVERY_FAILED})
            multiplayer().addEventListener(event, this, [this, event] { ++counts[event.name]; });
        multiplayer().addEventListener(MultiplayerEvent::CHAT_MESSAGE_RECEIVED, this,
                                       [this](const ChatLine& line) { lines.push_back(line); });
    }

    void openRoom(bool gameStarted = false) {
        signIn();
        AppWarp& rooms = Multiplayer::appWarp();
        rooms.createRoom(*this, "Ann's game", "Ann", 2, [this](const RoomAnswer& made) { roomId = made.room.roomId; });
        // Waits until the answer and the game's own state name the same room. The check for an
        // empty id keeps two ids that aren't set yet from passing as equal.
        await("the room", [this] { return roomId == multiplayer().roomId() && !roomId.empty(); });
        rooms.updateRoomProperties(*this, roomId, Value::map({{"creator", "Ann"}}));
        rooms.joinRoom(*this, roomId, "", {});
        ASSERT_TRUE(joinChat(roomId));

        // emplace replaces the probes of an earlier call, so a test can open a second room after
        // leaving the first.
        bobsRooms.emplace(server, bob).enter(roomId);
        bobsChat.emplace(server).registerAccount(bob);
        bobsChat->logIn(bob);
        ASSERT_EQ(bobsChat->join(roomId, "Bob"), "ok");
        // The callback writes to this local, so the wait for it has to stay in this function. It
        // also makes sure that gameStarted is recorded before the test goes on, as that decides
        // whether a leaving host takes the room along.
        bool written = false;
        rooms.updateRoomProperties(*this, roomId, Value::map({{"gameStarted", gameStarted}}), {},
                                   [&](const LiveRoomAnswer& answer) { written = answer.ok(); });
        await("the room's record", [&] { return written; });
    }

    bool joinChat(const std::string& id) {
        // Empty means no answer yet, while false is a refusal, such as for a room that isn't the
        // player's. Waiting for a true value alone would hang on a refusal.
        std::optional<bool> joined;
        Multiplayer::createChatROom(*this, id, [&](bool result) { joined = result; });
        await("the chat room", [&] { return joined.has_value(); });
        return *joined;
    }

    /// Does what a room game does about a lost connection.
    void recoverLikeAGame() {
        // Collecting starts before the recovery, so that lines written during the outage are kept;
        // they go out once the chat has recovered.
        multiplayer().addEventListener(MultiplayerEvent::CHAT_DISCONNECT, this, [] {
            Multiplayer::startCollectUnsentChatMessages();
            multiplayer().recoverChatConnection();
        });
        multiplayer().addEventListener(MultiplayerEvent::CHAT_CONNECTION_RECOVERED, this,
                                       &Multiplayer::sendUnsentChatMessages);
        Multiplayer::appWarp().once(AppWarpEvent::PLAYER_LOST_CONNECTION, this, [](const std::string& name) {
            MainUI::showPopup<RecoveringConnectionPopup>(name);
        });
    }

    // Asking creates an entry of zero for an event that hasn't happened. A check that counts is
    // empty therefore has to come before the first call of this or of awaitEvent.
    int count(const Event<>& event) { return counts[event.name]; }
    void awaitEvent(const Event<>& event) {
        await(event.name, [&] { return count(event) > 0; });
    }
    // Any room on the server counts, not just roomId, and Bob's probe has to exist, so openRoom
    // comes first.
    bool roomExists() { return bobsRooms->request("getAllRooms")["list"].size() > 0; }

    // Initialised before the constructor's body runs, so Bob has his account before the game
    // launches.
    Identity bob = WebProbe(server).signUp("Bob");
    std::optional<RoomsProbe> bobsRooms;
    std::optional<ChatProbe> bobsChat;
    std::string roomId;
    std::map<std::string_view, int> counts;
    std::vector<ChatLine> lines;
};

TEST_F(HubTest, ChatLinesBearThePlayersNamesInTheirOwnCase) {
    openRoom();
    std::optional<ChatLine> whispered;
    multiplayer().once(MultiplayerEvent::CHAT_PRIVATE_MESSAGE_RECEIVED, this,
                       [&](const ChatLine& line) { whispered = line; });
    bobsChat->say("Boo");
    bobsChat->whisper("Ann", "Psst");
    Multiplayer::sendChat("<Hi> & bye");
    // Three lines are sent but two are expected here, because a whisper arrives by an event of its
    // own. Ann's line comes back with its markup characters as she typed them.
    await("the lines", [&] { return lines.size() == 2 && whispered; });
    EXPECT_THAT(lines, ElementsAre(ChatLine{"Bob", "Boo"}, ChatLine{"Ann", "<Hi> & bye"}));
    EXPECT_EQ(whispered, (ChatLine{"Bob", "Psst"}));

    EXPECT_FALSE(joinChat("somebody-elses"));
}

TEST_F(HubTest, AHostWhoLeavesBeforeTheGameTakesTheRoomAlong) {
    openRoom();
    multiplayer().deactivate();
    // A second call while the first is still under way must not lead to a second event.
    multiplayer().deactivate();
    awaitEvent(MultiplayerEvent::MULTIPLAYER_DEACTIVATED);
    await("the room to go", [this] { return !roomExists(); });
    EXPECT_EQ(count(MultiplayerEvent::MULTIPLAYER_DEACTIVATED), 1);
    EXPECT_FALSE(multiplayer().isConnected() || multiplayer().isAuthenticated() || multiplayer().isJoinedRoom());
    EXPECT_EQ(multiplayer().player(), "Ann");

    multiplayer().deactivate();
    // Nothing is awaited here: when there is nothing left to close, the event comes within the
    // call itself.
    EXPECT_EQ(count(MultiplayerEvent::MULTIPLAYER_DEACTIVATED), 2);
}

TEST_F(HubTest, AStartedRoomStaysAndLeavingEndsEvenWithoutANetwork) {
    openRoom(true);
    multiplayer().deactivate();
    awaitEvent(MultiplayerEvent::MULTIPLAYER_DEACTIVATED);
    EXPECT_TRUE(roomExists());

    openRoom();
    setNetwork(Relay::State::Stalled);
    multiplayer().deactivate();
    // No answer can arrive through the stalled network, so leaving has to end by itself within
    // this time. The count of 2 includes the departure from the first room.
    device.advance(12s);
    EXPECT_EQ(count(MultiplayerEvent::MULTIPLAYER_DEACTIVATED), 2);
}

TEST_F(HubTest, ASilentOutageIsNoticedAndLosesNoLine) {
    openRoom();
    recoverLikeAGame();
    setNetwork(Relay::State::Stalled);
    Multiplayer::sendChat("never echoed");
    device.advance(12s);
    EXPECT_FALSE(multiplayer().isConnected());
    EXPECT_TRUE(device.find<RecoveringConnectionPopup>());
    // Together with the 12 s before, the outage lasts 26 s, and recovery must not have been given
    // up yet.
    device.advance(14s);
    Multiplayer::sendPrivateChat("Bob", "private");
    Multiplayer::sendChat("held back");

    setNetwork(Relay::State::Cut);
    setNetwork(Relay::State::Up);
    awaitEvent(MultiplayerEvent::CHAT_CONNECTION_RECOVERED);
    awaitEvent(MultiplayerEvent::APPWARP_CONNECTION_RECOVERED);
    // Only Ann's two lines to the room are echoed to her; the private one goes to Bob alone.
    await("the echoes", [this] { return lines.size() == 2; });
    std::vector<std::string> heard;
    for (const ChatProbe::Line& line : bobsChat->takeLines())
        heard.push_back(line.body);
    // This is not the order of sending: "private" was written before "held back" but arrives after
    // the lines to the room. "never echoed" counts as unsent because its echo didn't come back.
    EXPECT_THAT(heard, ElementsAre("never echoed", "held back", "private"));
    EXPECT_TRUE(multiplayer().isOnline());
    device.advance(1s);
    EXPECT_FALSE(device.find<RecoveringConnectionPopup>());
}

TEST_F(HubTest, ALongOutageIsGivenUpOnceAfterThirtySeconds) {
    openRoom();
    recoverLikeAGame();
    setNetwork(Relay::State::Cut);
    await(localize("connection.seconds_left", "28"));
    // From 28 s left, 27 s more leave one on the countdown, and until then neither success nor
    // failure may have been reported.
    device.advance(27s);
    EXPECT_TRUE(device.find("1 s left"));
    EXPECT_TRUE(counts.empty());

    device.advance(40s);
    EXPECT_FALSE(device.find<RecoveringConnectionPopup>());
    EXPECT_EQ(count(MultiplayerEvent::APPWARP_CONNECTION_RECOVERY_FAILED), 1);
    EXPECT_EQ(count(MultiplayerEvent::CHAT_CONNECTION_RECOVERY_FAILED), 1);

    setNetwork(Relay::State::Up);
    signIn();
    EXPECT_TRUE(multiplayer().isOnline());
}

} // namespace
} // namespace hd
