/*
 * Connects the game to a test server by way of two relays, one for web requests and one for chat.
 * The build settings carry the relays' ports, so a change of the relays' state reaches the game as
 * a change of its network.
 */
#include "support/online/OnlineFixture.h"

#include "game/multiplayer/AuthenticationHandler.h"
#include "game/utils/ProfileUtil.h"

namespace hd {

OnlineFixture::OnlineFixture(ServerOptions options)
    : server(std::move(options)), webRelay(server.port()), chatRelay(server.chatPort()) {
    build.serverUrl = fmt::format("https://127.0.0.1:{}", webRelay.port());
    build.caFile = server.setting("HAUNTDASH_CA_FILE");
    build.apiKey = server.setting("HAUNTDASH_API_KEY");
    build.secretKey = server.setting("HAUNTDASH_SECRET_KEY");
    build.makerUser = server.setting("HAUNTDASH_MAKER_USER");
    build.makerPassword = server.setting("HAUNTDASH_MAKER_PASSWORD");
    if (server.settings().contains("HAUNTDASH_CHAT_HOST"))
        build.chatHost = server.setting("HAUNTDASH_CHAT_HOST");
    build.chatPort = std::to_string(chatRelay.port());
}

void OnlineFixture::await(std::string_view what, const std::function<bool()>& condition, Seconds limit) {
    // Sleeps for one frame's real time after each failed check, so that the server gets time to
    // answer while the virtual clock runs. Once the condition holds there is no further sleep.
    const auto paced = [&] {
        if (condition())
            return true;
        std::this_thread::sleep_for(Seconds(1.0 / Runtime::FRAME_RATE));
        return false;
    };
    waitUntil(what, paced, limit);
}

void OnlineFixture::await(std::string_view nameOrText) {
    await(nameOrText, [&] { return device.find(nameOrText) != nullptr; });
}

void OnlineFixture::setNetwork(Relay::State state) {
    webRelay.set(state);
    chatRelay.set(state);
}

std::vector<std::string> OnlineFixture::signIn(bool withConnection) {
    AuthenticationHandler handler;
    std::vector<std::string> reports;
    bool ended = false;
    // All listeners are in place before `authenticate`, so that no early report is lost. They
    // write to locals by reference, so the function must stay here until an outcome arrives.
    handler.addEventListener(MultiplayerEvent::AUTHENTICATION_PROGRESS, &handler,
                             [&](const std::string& text) { reports.push_back(text); });
    // Any of the three outcomes ends the wait; its text is added like the progress texts and so
    // comes last.
    for (const auto& outcome : {MultiplayerEvent::AUTHENTICATION_SUCCESS, MultiplayerEvent::AUTHENTICATION_FAILED,
                                MultiplayerEvent::AUTHENTICATION_INVALID_NAME})
        handler.addEventListener(outcome, &handler, [&](const std::string& text) {
            reports.push_back(text);
            ended = true;
        });
    handler.authenticate(ProfileUtil::getActiveProfileName(), withConnection);
    await("the sign-in", [&] { return ended; });
    return reports;
}

} // namespace hd
