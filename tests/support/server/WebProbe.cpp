/*
 * Speaks just enough HTTP/1.1 over a TLS connection to call the server's API and scripts, one
 * request at a time. call() and script() prepare headers and bodies for post(), which frames them
 * for sendRaw(). That reads one reply to its last byte, so the connection is ready for the next
 * request. Sign-ups are built from such calls, and SignUpDesk spreads them over several source
 * addresses.
 */
#include "support/server/WebProbe.h"

#include "game/utils/Encoder.h"

#include <fmt/format.h>

namespace hd {

WebProbe::WebProbe(const TestServer& server, const std::string& from) : server_(server), socket_(server.port(), from) {
    socket_.secure(server);
}

WebReply WebProbe::call(std::string_view operation, const Value& arguments, const Identity& caller) {
    std::string headers = keyHeaders();
    // A default Identity has neither name nor pass, so its call carries the two keys alone.
    if (!caller.name.empty())
        headers += "Authorization: Basic " + toBase64(Encoder::encode(caller.name) + ":" + caller.onlineId) + "\r\n";
    if (!caller.devicePass.empty())
        headers += "X-Device-Pass: " + caller.devicePass + "\r\n";
    return post(fmt::format("/api/{}", operation), arguments.toJson(), headers);
}

WebReply WebProbe::script(std::string_view path, UrlVariables fields) {
    fields.emplace("userName", server_.setting("HAUNTDASH_MAKER_USER"));
    fields.emplace("userPass", server_.setting("HAUNTDASH_MAKER_PASSWORD"));
    return post(path, encodeUrlVariables(fields));
}

WebReply WebProbe::post(std::string_view path, std::string_view body, std::string_view headers) {
    return sendRaw(fmt::format("POST {} HTTP/1.1\r\nHost: test\r\n{}Content-Length: {}\r\n\r\n{}", path, headers,
                               body.size(), body));
}

WebReply WebProbe::sendRaw(std::string_view request) {
    socket_.write(request);
    // A status line such as "HTTP/1.1 200 OK" has its code in the second part, here 200.
    WebReply reply{parseInt(split(socket_.readThrough("\r\n"), ' ').at(1)).value()};
    // The reply must carry this header in this very spelling, or the search runs on until the
    // connection ends or stays silent.
    socket_.readThrough("Content-Length:");
    const std::string restOfHeader = socket_.readThrough("\r\n\r\n");
    // The number parser skips the leading space and stops at the line break, so " 17\r\n\r\n" asks
    // for 17 bytes.
    reply.body = socket_.read(std::stoul(restOfHeader));
    return reply;
}

Identity WebProbe::reserve(const std::string& name) {
    const Value body = Value::map({{"userName", Encoder::encode(name)}});
    const WebReply reply = call("runCustomCode", Value::map({{"name", "UserIdGenerator"}, {"body", body}}));
    return {name, reply.json()["userId"].asString().value()};
}

Identity WebProbe::signUp(const std::string& name) {
    const Identity player = reserve(name);
    // The online id also serves as the password, and call() later sends the same name and id as
    // the caller's credentials.
    const WebReply reply =
        call("createUser", Value::map({{"userName", Encoder::encode(name)}, {"password", player.onlineId}}));
    if (reply.status != 200)
        throw std::runtime_error(reply.body);
    return player;
}

Identity SignUpDesk::signUp(const std::string& name) {
    // Half the server's bound, so that no desk waits for it.
    constexpr int AT_ONE_ADDRESS = 50;
    // The first call and each 50th after it open a new connection. made_ has already grown when
    // the address is formed: the first call gives 1 + 1 / 50 = 1 as its last part, the 51st gives
    // 1 + 51 / 50 = 2.
    if (made_++ % AT_ONE_ADDRESS == 0)
        web_.emplace(server_, fmt::format("127.77.{}.{}", number_, 1 + made_ / AT_ONE_ADDRESS));
    return web_->signUp(name);
}

std::string WebProbe::keyHeaders() const {
    return fmt::format("X-Api-Key: {}\r\nX-Secret-Key: {}\r\n", server_.setting("HAUNTDASH_API_KEY"),
                       server_.setting("HAUNTDASH_SECRET_KEY"));
}

} // namespace hd
