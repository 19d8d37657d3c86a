/*
 * Signs players in from a running game to a test server, over relays that a test can cut or bring
 * back. signIn() gives the messages of one run in order, so a test compares the whole list or just
 * its last entry, which tells how the run ended. What a run leaves behind, such as the id, the
 * rating or the device pass, is then checked in the game, on disk or by a further run.
 */
#include "game/multiplayer/AuthenticationHandler.h"
#include "game/multiplayer/DevicePasses.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/RoomTable.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/DB.h"
#include "game/utils/Encoder.h"
#include "platform/ui/ResourceManager.h"
#include "platform/ui/TextInput.h"
#include "support/online/OnlineFixture.h"

namespace hd {
namespace {

class SignInTest : public OnlineFixture {
protected:
    SignInTest() { launchToCastle(); }

    static std::string success() { return localize("settings.authentication_success"); }
};

TEST_F(SignInTest, ANewPlayerGetsAnIdAccountsAndARating) {
    std::vector<std::string> expected;
    // Comparing whole lists pins the order and the repeats: "authentication" has to come three
    // times among these eight messages.
    for (const char* key : {"authentication", "authentication", "auth.msg1", "auth.msg4", "authentication", "auth.msg2",
                            "connecting", "authentication_success"})
        expected.push_back(localize(std::string("settings.") + key));
    EXPECT_EQ(signIn(), expected);
    EXPECT_TRUE(multiplayer().isOnline());
    EXPECT_EQ(multiplayer().raiting().value().value, 1500);
    const Value onDisk = ValueFolder(device.dataDirectory()).read(DB::PROFILES);
    EXPECT_EQ(onDisk["Ann"]["settings"][ONLINE_ID], Value(activeOnlineId()));
    EXPECT_EQ(signIn(), std::vector{success()});

    // 1517 differs from the 1500 of a new account, so finding it after the relaunch shows that it
    // was kept and not set afresh.
    multiplayer().setRaitingValue(1517);
    relaunch();
    EXPECT_EQ(signIn(false).back(), success());
    EXPECT_EQ(multiplayer().raiting().value().value, 1517);
    EXPECT_FALSE(multiplayer().isConnected());
}

TEST_F(SignInTest, AnotherProfileSignsInAfreshUnlessItsNameIsTaken) {
    // Signed up in lower case, while the profile below is Bob: a name counts as taken whatever its
    // case.
    WebProbe(server).signUp("bob");
    ASSERT_EQ(signIn().back(), success());

    AppsUtil::createProfile("Bob");
    EXPECT_FALSE(multiplayer().isAuthenticated());
    EXPECT_EQ(signIn().back(), localize("settings.auth.msg3"));
    EXPECT_EQ(activeOnlineId(), "");

    ProfileUtil::changeActiveProfileName("Бобби");
    EXPECT_EQ(signIn().back(), success());
    EXPECT_EQ(multiplayer().player(), "Бобби");
}

TEST_F(SignInTest, ATakenNameIsChangedAndTheJoinTabComesBackSignedIn) {
    WebProbe(server).signUp("Ann");
    enterLobby();
    device.tap("joinTab");
    waitForScreen(MainUI::CHANGE_PROFILE_NAME);
    device.tap("profileName");
    device.find<TextInput>()->setText("");
    device.type("Annie");
    device.pressKey(Key::Enter);

    // joinTab is not tapped again: the rename alone has to lead back to the tab, with the sign-in
    // done.
    await("the Join tab", [this] { return device.find("roomSearch") && multiplayer().isOnline(); });
    EXPECT_EQ(multiplayer().player(), "Annie");
}

TEST_F(SignInTest, AnEmptyListOfRoomsSaysSoWithinIt) {
    enterLobby();
    device.tap("joinTab");
    await("a word in the empty list", [this] {
        const DisplayObject* word = device.find(localize("connection.no_rooms_available"));
        return word && device.find<RoomTable>()->contains(*word);
    });
}

TEST_F(SignInTest, EachRunGoesOnWhereTheLastOneBrokeOff) {
    setNetwork(Relay::State::Cut);
    EXPECT_EQ(signIn().back(), localize("connection.network_error"));

    // Only the web relay comes back. The chat's stays cut for now, which splits the sign-in into a
    // half that works and a half that fails.
    webRelay.set(Relay::State::Up);
    AuthenticationHandler abandoned;
    abandoned.authenticate("Ann");
    // The handler goes before any answer is awaited, yet the id must still arrive in the profile.
    abandoned.destroy();
    await("the reserved name's id", [] { return !activeOnlineId().empty(); });

    // The backend's account is made, and the chat's is not.
    EXPECT_EQ(signIn().back(), "Service Unavailable");
    // The second try must get past the account that exists by now and stop at the chat again, not
    // at a name already taken.
    EXPECT_EQ(signIn().back(), "Service Unavailable");
    EXPECT_FALSE(multiplayer().isAuthenticated());

    chatRelay.set(Relay::State::Up);
    EXPECT_EQ(signIn().back(), success());
    EXPECT_TRUE(multiplayer().isOnline());
}

TEST_F(SignInTest, ADeviceThatHasSignedInBeforeIsNotLockedOutByGuessesFromItsAddress) {
    ASSERT_EQ(signIn().back(), success());
    const std::string pass = devicePassOf(Encoder::encode("Ann"));
    EXPECT_FALSE(pass.empty());
    EXPECT_EQ(ValueFolder(device.dataDirectory()).read("device_passes")[serverAccess().url]["QW5u"], Value(pass));

    // Another behind the same address, which the relays share, guesses at eleven accounts.
    WebProbe neighbour(server);
    std::vector<Identity> guessers;
    for (int name = 0; name < 11; ++name)
        guessers.push_back(neighbour.signUp(fmt::format("Neighbour{}", name)));
    for (const Identity& guesser : guessers) {
        // A random password makes each call a wrong guess: 11 accounts times 20 attempts are 220
        // failures from one address.
        const Value guess = Value::map({{"userName", Encoder::encode(guesser.name)}, {"password", makeUuid()}});
        for (int attempt = 0; attempt < 20; ++attempt)
            neighbour.call("authenticateUser", guess);
    }
    // Here even Ann's right password gets 429, so her success below has to rest on the pass that
    // her device stored. Without this block the rest would prove nothing, hence ASSERT.
    ASSERT_EQ(
        neighbour.call("authenticateUser", Value::map({{"userName", "QW5u"}, {"password", activeOnlineId()}})).status,
        429);

    relaunch();
    EXPECT_EQ(signIn().back(), success());
    EXPECT_TRUE(multiplayer().isOnline());
}

TEST_F(SignInTest, ANewPlayerSignsInWhereOthersHaveSpentTheAddressesGuesses) {
    WebProbe neighbour(server);
    // Declared outside the loop so that the last guess can be repeated below, to show that the
    // address is blocked before Ann, who has no account yet, signs in.
    Value guess;
    for (int name = 0; name < 11; ++name) {
        const Identity guesser = neighbour.signUp(fmt::format("Guesser{}", name));
        guess = Value::map({{"userName", Encoder::encode(guesser.name)}, {"password", makeUuid()}});
        for (int attempt = 0; attempt < 20; ++attempt)
            neighbour.call("authenticateUser", guess);
    }
    ASSERT_EQ(neighbour.call("authenticateUser", guess).status, 429);

    // The pass that comes with the new account carries the rest of the sign-in past them.
    EXPECT_EQ(signIn().back(), success());
    EXPECT_TRUE(multiplayer().isOnline());
    EXPECT_FALSE(devicePassOf(Encoder::encode("Ann")).empty());
}

} // namespace
} // namespace hd
