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

    /// Signs in from Ann's address, and keeps what the server gives.
    Identity withPass(const Identity& player) {
        const WebReply reply = WebProbe(server, HOME).call("authenticateUser", accountOf(player), player);
        Identity holder = player;
        holder.devicePass = reply.json()["devicePass"].asString().value_or("");
        return holder;
    }

    /// Others at Ann's address use up its allowance of wrong passwords at rooms, then at accounts.
    void guessFromHome(const std::string& roomId) {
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
        EXPECT_EQ(outcome(WebProbe(server, HOME).call("authenticateUser", accountOf(player), player)), backend);
        RoomsProbe link(server, HOME);
        EXPECT_EQ(result(link.request("connect", link.connectRequest(player))), rooms);
        EXPECT_EQ(ChatProbe(server, HOME).logIn(player), chat);
    }

    // Signed in with it, the player gets into a room that the neighbour has guessed at; the neighbour does not.
    EXPECT_EQ(result(neighbour.enter(room, "Boo")), "1 too_many_attempts");
    RoomsProbe annsRooms(server, annsDevice, HOME);
    EXPECT_EQ(result(annsRooms.enter(room, "Boo")), "0");
}

TEST(DevicePasses, OnlyAKeyOf32To64BytesSeals) {
    for (const std::size_t length : {0, 16, 31, 65, 200})
        EXPECT_THROW(DevicePasses(std::string(length, 'k')), std::invalid_argument) << length;
    // The hash itself takes 16 to 64, and its refusal is never taken for a seal.
    for (const std::size_t length : {0, 65, 200})
        EXPECT_THROW(server::digest("text", std::string(length, 'k')), std::invalid_argument) << length;
    for (const std::size_t length : {32, 64})
        EXPECT_NO_THROW(DevicePasses(std::string(length, 'k')).issue("Ann"));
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
