#include "server/ServerTest.h"
#include "server/common/DevicePasses.h"
#include "server/common/Secrets.h"
#include "server/host/ChildProcess.h"
#include "support/server/ChatProbe.h"
#include "support/server/RoomsProbe.h"

namespace hd {
namespace {

using server::DevicePasses;

const std::string HOME = "127.0.0.50";
const std::string ELSEWHERE = "127.0.0.51";

Value accountOf(const Identity& player) {
    return Value::map({{"userName", Encoder::encode(player.name)}, {"password", player.onlineId}});
}

/// "0", or the result and reason of a refusal: "1 too_many_attempts".
std::string result(const Value& answer) {
    const int code = answer["result"].asInt().value_or(-1);
    return code == 0 ? "0" : fmt::format("{} {}", code, answer["reason"].asString().value_or(""));
}

class DevicePassTest : public ServerTest {
protected:
    DevicePassTest() : ServerTest({.chat = true}) {}

    /// Signs in, from Ann's address unless told otherwise, and keeps what the server gives.
    Identity withPass(const Identity& player, const std::string& from = HOME) {
        const WebReply reply = WebProbe(server, from).call("authenticateUser", accountOf(player), player);
        Identity holder = player;
        holder.devicePass = reply.json()["devicePass"].asString().value_or("");
        return holder;
    }

    /// How the backend, the rooms and the chat answer a sign-in: "200, 0, ok" when all let the player in.
    std::string signIn(const Identity& player, const std::string& from) {
        const std::string backend = outcome(WebProbe(server, from).call("authenticateUser", accountOf(player), player));
        RoomsProbe link(server, from);
        const std::string rooms = result(link.request("connect", link.connectRequest(player)));
        return fmt::format("{}, {}, {}", backend, rooms, ChatProbe(server, from).logIn(player));
    }

    /// Others at Ann's address use up its allowance of wrong passwords at rooms, then at accounts.
    void guessFromHome(const std::string& roomId) {
        guessedRoom_ = roomId;
        spender_ = web.signUp("Spender");
        spendersRooms_.emplace(server, spender_, HOME);
        std::vector<Identity> guessers;
        for (int name = 0; name < 11; ++name) {
            guessers.push_back(web.signUp(fmt::format("Neighbour{}", name)));
            RoomsProbe rooms(server, guessers.back(), HOME);
            for (int guess = 0; guess < 20; ++guess)
                rooms.enter(roomId, "guess");
        }
        WebProbe neighbour(server, HOME);
        for (const Identity& guesser : guessers) {
            for (int guess = 0; guess < 20; ++guess)
                neighbour.call("authenticateUser", accountOf({guesser.name, makeUuid()}));
        }
    }

    /// The address is forgiven a wrong password every few seconds: spends again what has been forgiven since
    /// `guessFromHome`, so that a slow run finds the address as spent as a quick one.
    void keepHomeSpent() {
        for (int guess = 0; result(spendersRooms_->enter(guessedRoom_, "guess")) == "1 wrong_password"; ++guess)
            ASSERT_LT(guess, 20);
        WebProbe accounts(server, HOME);
        for (int guess = 0; outcome(accounts.call("authenticateUser", accountOf({spender_.name, makeUuid()}))) ==
                            "401 bad_credentials";
             ++guess)
            ASSERT_LT(guess, 20);
    }

private:
    std::string guessedRoom_;
    Identity spender_;
    std::optional<RoomsProbe> spendersRooms_;
};

TEST_F(DevicePassTest, ADeviceThatHasSignedInBeforeGetsPastItsNeighboursGuesses) {
    ChatProbe(server).registerAccount(ann);
    const Identity annsDevice = withPass(ann);
    ASSERT_FALSE(annsDevice.devicePass.empty());
    EXPECT_EQ(withPass(annsDevice).devicePass, annsDevice.devicePass);
    RoomsProbe host(server, bob);
    const std::string room = host.createRoom(2, Value::map({{"password", "Boo"}}));
    RoomsProbe neighbour(server, web.signUp("Nosy"), HOME);
    guessFromHome(room);

    // A pass is good for its player alone, and for no online id but theirs.
    const Identity bobWithAnnsPass = {"Bob", bob.onlineId, annsDevice.devicePass};
    const Identity wrongId = {"Ann", makeUuid(), annsDevice.devicePass};
    const Identity forged = {"Ann", ann.onlineId, annsDevice.devicePass.substr(0, 25) + std::string(64, '0')};
    struct Case {
        const Identity& player;
        const char* backend;
        const char* rooms;
        const char* chat;
    };
    const Case cases[]{
        {ann, "429 too_many_attempts", "1 too_many_attempts", "not-authorized"},
        {bobWithAnnsPass, "429 too_many_attempts", "1 too_many_attempts", "not-authorized"},
        {forged, "429 too_many_attempts", "1 too_many_attempts", "not-authorized"},
        {wrongId, "401 bad_credentials", "1 bad_credentials", "not-authorized"},
        {annsDevice, "200", "0", "ok"},
    };
    for (const auto& [player, backend, rooms, chat] : cases) {
        SCOPED_TRACE(player.name + " " + player.devicePass);
        keepHomeSpent();
        EXPECT_EQ(signIn(player, HOME), fmt::format("{}, {}, {}", backend, rooms, chat));
    }

    // Signed in with it, the player gets into a room that the neighbour has guessed at; the neighbour does not.
    keepHomeSpent();
    EXPECT_EQ(result(neighbour.enter(room, "Boo")), "1 too_many_attempts");
    RoomsProbe annsRooms(server, annsDevice, HOME);
    EXPECT_EQ(result(annsRooms.enter(room, "Boo")), "0");
}

TEST_F(DevicePassTest, GuessersWithPassesOfTheirOwnSpendOnlyTheirOwnAllowance) {
    const Identity annsDevice = withPass(ann);
    RoomsProbe host(server, bob);
    const std::string room = host.createRoom(4, Value::map({{"password", "Boo"}}));
    // A dozen players at Ann's address, each signed in with a pass of its own, guess at the room's password.
    for (int name = 0; name < 12; ++name) {
        RoomsProbe guesser(server, withPass(web.signUp(fmt::format("Guesser{}", name))), HOME);
        int guesses = 0;
        while (result(guesser.enter(room, "guess")) == "1 wrong_password")
            ASSERT_LT(++guesses, 30);
        EXPECT_GE(guesses, 20);
    }
    // Neither the neighbour who holds a pass nor one who holds none pays for their guesses.
    EXPECT_EQ(result(RoomsProbe(server, annsDevice, HOME).enter(room, "Boo")), "0");
    EXPECT_EQ(result(RoomsProbe(server, web.signUp("Di"), HOME).enter(room, "Boo")), "0");
}

TEST_F(DevicePassTest, APassShownElsewhereCountsAsNoneThere) {
    ChatProbe(server).registerAccount(ann);
    const Identity annsDevice = withPass(ann);
    // Somebody elsewhere with a copy of the pass guesses at Ann's online id, and is bound as if it held none.
    const Identity thief = {"Ann", makeUuid(), annsDevice.devicePass};
    WebProbe elsewhere(server, ELSEWHERE);
    int guesses = 0;
    while (outcome(elsewhere.call("authenticateUser", accountOf(thief), thief)) == "401 bad_credentials")
        ASSERT_LT(++guesses, 30);
    EXPECT_GE(guesses, 20);
    EXPECT_EQ(signIn(annsDevice, ELSEWHERE), "429 too_many_attempts, 1 too_many_attempts, not-authorized");
    EXPECT_EQ(signIn(annsDevice, HOME), "200, 0, ok");

    // A device that moves is given a pass for its new address, and the old one still serves at the old.
    const std::string cafe = "127.0.0.52";
    const Identity moved = withPass(annsDevice, cafe);
    EXPECT_NE(moved.devicePass, annsDevice.devicePass);
    EXPECT_EQ(withPass(moved, cafe).devicePass, moved.devicePass);
    EXPECT_EQ(withPass(annsDevice, HOME).devicePass, annsDevice.devicePass);
}

TEST_F(DevicePassTest, ANewPlayerIsMadeWhereGuessersHaveSpentTheAddressesAllowance) {
    RoomsProbe host(server, bob);
    guessFromHome(host.createRoom(2, Value::map({{"password", "Boo"}})));

    // The account comes with a pass, which takes the new player past the guesses at its address.
    WebProbe home(server, HOME);
    Identity newcomer = home.reserve("Newcomer");
    const WebReply created = home.call("createUser", accountOf(newcomer));
    ASSERT_EQ(outcome(created), "200");
    EXPECT_EQ(ChatProbe(server, HOME).registerAccount(newcomer), "ok");
    keepHomeSpent();
    EXPECT_EQ(signIn(newcomer, HOME), "429 too_many_attempts, 1 too_many_attempts, not-authorized");
    newcomer.devicePass = created.json()["devicePass"].asString().value_or("");
    EXPECT_EQ(signIn(newcomer, HOME), "200, 0, ok");
}

TEST_F(DevicePassTest, AnAddressMakesOnlySoManyNewPlayersAtOnce) {
    WebProbe home(server, HOME);
    const auto reserve = [&](const std::string& name) {
        const Value body = Value::map({{"userName", Encoder::encode(name)}});
        return outcome(home.call("runCustomCode", Value::map({{"name", "UserIdGenerator"}, {"body", body}})));
    };
    int made = 0;
    while (reserve(fmt::format("Newcomer{}", made)) == "200")
        ASSERT_LT(++made, 110);
    EXPECT_GE(made, 100);
    // Nor does a name that is free here take an id from another server, by the backend or the chat.
    const Identity traveller = {"Traveller", "zzzzzzzz-0000-1111-2222-zzzzzzzzzzzz"};
    EXPECT_EQ(outcome(home.call("createUser", accountOf(traveller))), "429 too_many_attempts");
    EXPECT_EQ(ChatProbe(server, HOME).registerAccount(traveller), "resource-constraint");
    // Other addresses make theirs as before.
    EXPECT_EQ(outcome(web.call("createUser", accountOf(traveller))), "200");
    EXPECT_NO_THROW(web.signUp("Cy"));
}

/// A pass as older servers gave it: the device's number, sealed with the player's name alone.
std::string unboundPass(const std::string& device, const std::string& player, const std::string& key) {
    return device + "." + server::digest(device + "\n" + player, key);
}

TEST(DevicePasses, APassServesItsPlayerAtItsAddressAlone) {
    const std::string key(64, 'k');
    const DevicePasses passes(key);
    const std::string pass = passes.issue("Ann", HOME);
    const std::string device = pass.substr(0, pass.find('.'));
    EXPECT_EQ(passes.holderOf(pass, "Ann", HOME), "device " + device);
    EXPECT_EQ(passes.renew(pass, "Ann", HOME), pass);
    for (const auto& [shown, player, from] : {std::tuple{pass, "Ann", ELSEWHERE},
                                              {pass, "Bob", HOME},
                                              {device + "." + std::string(64, '0'), "Ann", HOME},
                                              {DevicePasses(std::string(64, 'x')).issue("Ann", HOME), "Ann", HOME}})
        EXPECT_EQ(passes.holderOf(shown, player, from), std::nullopt) << shown << " " << player << " " << from;
    EXPECT_TRUE(passes.holderOf(passes.renew(pass, "Ann", ELSEWHERE), "Ann", ELSEWHERE));

    // One from before passes were bound still serves everywhere, but counts apart at each address, and is renewed.
    const std::string old = unboundPass(device, "Ann", key);
    EXPECT_EQ(passes.holderOf(old, "Ann", HOME), fmt::format("device {} at {}", device, HOME));
    EXPECT_EQ(passes.holderOf(old, "Ann", ELSEWHERE), fmt::format("device {} at {}", device, ELSEWHERE));
    EXPECT_EQ(passes.holderOf(old, "Bob", HOME), std::nullopt);
    const std::string renewed = passes.renew(old, "Ann", HOME);
    EXPECT_NE(renewed, old);
    EXPECT_EQ(passes.holderOf(renewed, "Ann", ELSEWHERE), std::nullopt);
}

TEST(DevicePasses, OnlyAKeyOf32To64BytesSeals) {
    for (const std::size_t length : {0, 16, 31, 65, 200})
        EXPECT_THROW(DevicePasses(std::string(length, 'k')), std::invalid_argument) << length;
    // The hash itself takes 16 to 64, and its refusal is never taken for a seal.
    for (const std::size_t length : {0, 65, 200})
        EXPECT_THROW(server::digest("text", std::string(length, 'k')), std::invalid_argument) << length;
    for (const std::size_t length : {32, 64})
        EXPECT_NO_THROW(DevicePasses(std::string(length, 'k')).issue("Ann", HOME));
}

TEST(DevicePasses, AServerWithAKeyOfTheWrongLengthDoesNotStart) {
    const auto folder = std::filesystem::temp_directory_path() / ("hauntdash-" + makeUuid());
    std::filesystem::create_directories(folder);
    for (const std::size_t length : {0, 31, 65}) {
        SCOPED_TRACE(length);
        server::writeFile(folder / "keys.json",
                          Value::map({{"apiKey", std::string(64, 'a')},
                                      {"secretKey", std::string(64, 'b')},
                                      {"makerUser", "maker"},
                                      {"makerPassword", "password"},
                                      {"devicePassKey", std::string(length, 'k')}})
                              .toJson(),
                          server::Durability::Cached);
        server::ChildProcess process({"/bin/sh", "-c", R"(exec "$0" --dir="$1" --port=0 --chat-port=0 --no-chat 2>&1)",
                                      SERVER_PROGRAM, folder.string()});
        std::string said;
        while (const auto line = process.readLine(60s)) {
            said += *line + "\n";
            ASSERT_FALSE(line->starts_with("Serving at")) << said;
        }
        EXPECT_NE(process.wait(), 0);
        EXPECT_THAT(said, testing::HasSubstr("keys.json is damaged"));
        EXPECT_THAT(said, testing::HasSubstr("devicePassKey"));
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace hd
