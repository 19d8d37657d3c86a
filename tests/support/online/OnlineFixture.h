#pragma once

#include "support/game/GameFixture.h"
#include "support/server/Relay.h"
#include "support/server/TestServer.h"
#include "support/server/WebProbe.h"

namespace hd {

/// The whole game against the real server, which it reaches through a network that the test can break.
///
/// The device's clock is virtual, so that a test can skip a wait; `await` holds it to the pace of the real one.
class OnlineFixture : public GameFixture, public Owner {
protected:
    explicit OnlineFixture(ServerOptions options = {});

    /// Runs frames in real time until the condition holds; throws, naming `what`, if it does not in time.
    void await(std::string_view what, const std::function<bool()>& condition, Seconds limit = 30s);
    /// Waits until something of that name or text is shown.
    void await(std::string_view nameOrText);
    void setNetwork(Relay::State state);

    /// Signs the active profile in, and returns the texts that the run reported, its outcome last.
    std::vector<std::string> signIn(bool withConnection = true);

    TestServer server;
    Relay webRelay;
    Relay chatRelay;
};

} // namespace hd
