/*
 * Checks which connections a full server gives up, and that players still get answers meanwhile.
 * The tests seat a few players, fill the port from chosen loopback addresses, and then let a
 * newcomer ask for something from an address that holds little or nothing. The seated players ask
 * again afterwards, so a server that closed the wrong connection fails the test. The limits come
 * from the command line that the two fixtures pass, and the numbers in the tests follow from them.
 */
#include "server/ServerTest.h"
#include "support/server/ChatProbe.h"
#include "support/server/RoomsProbe.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

namespace hd {
namespace {

/// Connections that never say a word.
class Flood {
public:
    // Binding before connecting sets the address that the server sees, so one machine can pose as
    // many. The source port stays zero, which lets the system pick a free one.
    Flood(int port, const std::string& from, int count) {
        for (int i = 0; i < count; ++i) {
            server::Descriptor& socket = sockets_.emplace_back(::socket(AF_INET, SOCK_STREAM, 0), "open a socket");
            const sockaddr_in source{.sin_family = AF_INET, .sin_addr = {inet_addr(from.c_str())}};
            const sockaddr_in target{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
            if (bind(socket.get(), reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
                connect(socket.get(), reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
                throw std::system_error(errno, std::generic_category(), "Cannot connect");
        }
    }

    /// Those that the server has closed.
    int closed() const {
        int count = 0;
        for (const server::Descriptor& socket : sockets_) {
            // Nothing was ever sent here, so a connection that polls ready is taken as closed by
            // the server. The timeout of 0 makes this a snapshot; the caller repeats it until
            // enough are gone.
            pollfd polled{.fd = socket.get(), .events = POLLIN};
            count += poll(&polled, 1, 0) == 1;
        }
        return count;
    }

private:
    std::vector<server::Descriptor> sockets_;
};

// Three full addresses fill the port: 3 * 20 = 60. The four addresses of the second case therefore
// run into the total as well.
constexpr int PER_ADDRESS = 20;
constexpr int TOTAL = 60;

class FloodTest : public ServerTest {
protected:
    FloodTest()
        : ServerTest({.chat = true,
                      .arguments = {"--connections", std::to_string(TOTAL), "--connections-per-address",
                                    std::to_string(PER_ADDRESS)}}) {}

    /// A player on another address: an answer on each port.
    void expectServed(const std::string& from) {
        EXPECT_EQ(outcome(WebProbe(server, from).call("getUser", Value::map({{"userName", "Ann"}}))), "404 not_found");
        // Names must be new on each call, as the server lives through both cases: Cy1 and Cy2 in
        // the first, Cy3 and Cy4 in the second.
        const Identity cy = WebProbe(server, from).signUp("Cy" + std::to_string(++newcomers_));
        EXPECT_EQ(RoomsProbe(server, cy, from).request("getOnlineUsers")["result"], 0);
        ChatProbe chat(server, from);
        EXPECT_EQ(chat.registerAccount(cy), "ok");
    }

    int newcomers_ = 0;
};

TEST_F(FloodTest, IdleConnectionsMakeRoomForOthersAndForThoseAtWork) {
    RoomsProbe seated(server, ann);
    ChatProbe chatting(server);
    chatting.registerAccount(ann);
    ASSERT_EQ(chatting.logIn(ann), "ok");

    struct Case {
        const char* what;
        std::vector<std::string> addresses;
        int connections;
    };
    const Case cases[]{
        {"from one address", {"127.0.0.1"}, 10 * PER_ADDRESS},
        {"from many, more than the server takes", {"127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"}, PER_ADDRESS},
    };
    for (const auto& [what, addresses, connections] : cases) {
        SCOPED_TRACE(what);
        std::vector<Flood> floods;
        for (const std::string& address : addresses) {
            floods.emplace_back(server.port(), address, connections);
            floods.emplace_back(server.chatPort(), address, connections);
        }
        // Each address floods two ports. One address sends 2 * 200 = 400, of which at most 2 * 20
        // may stay, so 360 must close. Four addresses send 8 * 20 = 160, of which at most 2 * 60
        // may stay, so 40 must close.
        const int sent = static_cast<int>(floods.size()) * connections;
        const auto turnedAway = [&] {
            int closed = 0;
            for (const Flood& flood : floods)
                closed += flood.closed();
            return closed;
        };
        // The server holds no more than it may on each port; what it holds is shed for those who come next.
        const int held = std::min(PER_ADDRESS * static_cast<int>(addresses.size()), TOTAL);
        EXPECT_TRUE(eventually([&] { return turnedAway() >= sent - 2 * held; })) << turnedAway();
        expectServed("127.0.0.2");
        expectServed(addresses.front());
        EXPECT_EQ(seated.request("getOnlineUsers")["result"], 0);
        EXPECT_EQ(chatting.query("<ping xmlns='urn:xmpp:ping'/>"), "ok");
    }
}

class CrowdTest : public ServerTest {
protected:
    CrowdTest()
        : ServerTest({.chat = false, .arguments = {"--connections", "12", "--connections-per-address", "12"}}) {}
};

TEST_F(CrowdTest, APortFullOfPlayersAtWorkShedsTheIdlestOfTheAddressThatHoldsTheMost) {
    std::vector<Identity> crowd;
    for (int i = 0; i < 10; ++i)
        crowd.push_back(web.signUp(fmt::format("Crowd{}", i)));
    const Identity cy = web.signUp("Cy");
    // Ann is the idlest of all, but her address holds two with the web probe's.
    RoomsProbe seated(server, ann);
    std::vector<RoomsProbe> links;
    for (const Identity& player : crowd)
        links.emplace_back(server, player, "127.0.0.3");
    constexpr std::size_t IDLEST = 4;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (i != IDLEST)
            EXPECT_EQ(links[i].request("getOnlineUsers")["result"], 0);
    }

    // The port is full of players at work.
    ASSERT_EQ(links.size() + 2, 12U);
    RoomsProbe newcomer(server, cy, "127.0.0.2");
    EXPECT_EQ(newcomer.request("getOnlineUsers")["result"], 0);
    EXPECT_EQ(seated.request("getOnlineUsers")["result"], 0);
    for (std::size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(i);
        if (i == IDLEST)
            EXPECT_ANY_THROW(links[i].request("getOnlineUsers"));
        else
            EXPECT_EQ(links[i].request("getOnlineUsers")["result"], 0);
    }
}

} // namespace
} // namespace hd
