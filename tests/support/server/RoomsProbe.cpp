/*
 * Speaks the rooms service's JSON protocol over a hand-made WebSocket, one whole text frame per
 * message. A request carries a rising id and reads until its answer comes, putting events that
 * arrive first into a queue. Notifications are served from that queue before the socket is read
 * again, which keeps them in the order of arrival.
 */
#include "support/server/RoomsProbe.h"

namespace hd {

namespace {

// The parts of a WebSocket frame's header.
constexpr char WHOLE_TEXT = '\x81';
constexpr unsigned MASKED = 0x80;
constexpr unsigned LENGTH_IN_2_BYTES = 126;
constexpr unsigned LENGTH_IN_8_BYTES = 127;

std::size_t bigEndian(const std::string& bytes) {
    std::size_t number = 0;
    // The cast keeps bytes from 0x80 up from turning negative where `char` is signed. The bytes
    // 0x01 and 0x2C give 1 * 256 + 44 = 300.
    for (const char byte : bytes)
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

std::string frameHeader(std::size_t length) {
    // Up to 125 the length fits into the second byte itself. A length of 5 gives 0x85 there, while
    // 300 gives 0xFE for "masked, 2 bytes follow" and then 0x01 0x2C.
    const int lengthBytes = length < LENGTH_IN_2_BYTES ? 0 : length <= 0xFFFF ? 2 : 8;
    const std::size_t code = lengthBytes == 0 ? length : lengthBytes == 2 ? LENGTH_IN_2_BYTES : LENGTH_IN_8_BYTES;
    std::string header{WHOLE_TEXT, static_cast<char>(MASKED | code)};
    for (int byte = lengthBytes - 1; byte >= 0; --byte)
        header += static_cast<char>(length >> 8 * byte);
    return header.append(4, '\0'); // a mask that changes nothing
}

} // namespace

RoomsProbe::RoomsProbe(const TestServer& server, const std::string& from)
    : server_(server), socket_(server.port(), from) {
    socket_.secure(server);
    socket_.write("GET /rooms HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    // Reads exactly through the blank line that ends the HTTP answer, so that the next byte is the
    // first of a frame.
    socket_.readThrough("\r\n\r\n");
}

RoomsProbe::RoomsProbe(const TestServer& server, const Identity& player, const std::string& from)
    : RoomsProbe(server, from) {
    user_ = player.name;
    // An answer without a session makes `value()` throw, so a probe built this way is connected.
    session_ = request("connect", connectRequest(player))["session"].asString().value();
}

Value RoomsProbe::connectRequest(const Identity& player) const {
    Value request = Value::map({{"apiKey", server_.setting("HAUNTDASH_API_KEY")},
                                {"secretKey", server_.setting("HAUNTDASH_SECRET_KEY")},
                                {"user", player.name},
                                {"password", player.onlineId}});
    if (!player.devicePass.empty())
        request.set("devicePass", player.devicePass);
    return request;
}

Value RoomsProbe::request(std::string_view op, Value members) {
    sendRaw(members.set("id", ++lastId_).set("op", op).toJson());
    Value message;
    // Whatever has an `event` is no answer and is kept for later. The first message without one
    // must match both id and operation.
    while ((message = receive()).contains("event"))
        notifications_.push_back(message);
    if (message["id"].asInt() != lastId_ || message["op"].asString() != op)
        throw std::runtime_error("This answers another request: " + message.toJson());
    return message;
}

Value RoomsProbe::nextNotification() {
    if (notifications_.empty())
        return receive();
    Value oldest = std::move(notifications_.front());
    notifications_.pop_front();
    return oldest;
}

std::vector<Value> RoomsProbe::takeNotifications() {
    // The ping's answer marks the point up to which events are collected, so this returns even if
    // there are none, where `nextNotification` would wait.
    request("ping");
    const auto taken = std::exchange(notifications_, {});
    return {taken.begin(), taken.end()};
}

std::string RoomsProbe::createRoom(int maxUsers, const Value& properties) {
    const Value members =
        Value::map({{"name", user_ + "'s game"}, {"owner", user_}, {"maxUsers", maxUsers}, {"properties", properties}});
    return request("createRoom", members)["room"]["roomId"].asString().value();
}

Value RoomsProbe::enter(const std::string& roomId, const std::string& password) {
    // The answer to the join is what the caller gets. The subscription follows whatever that
    // answer says, and its own is dropped.
    Value answer = request("joinRoom", Value::map({{"roomId", roomId}, {"password", password}}));
    request("subscribeRoom", Value::map({{"roomId", roomId}}));
    return answer;
}

void RoomsProbe::sendRaw(std::string_view message) {
    socket_.write(frameHeader(message.size()).append(message));
}

Value RoomsProbe::receive() {
    // Only a complete text frame is accepted. Any other first byte, such as that of a close frame,
    // counts as the end of the connection.
    if (socket_.read(1)[0] != WHOLE_TEXT)
        throw ConnectionClosed();
    // A server does not mask its frames, so the second byte is the bare length, or 126 or 127 to
    // announce 2 or 8 bytes that hold it.
    std::size_t length = bigEndian(socket_.read(1));
    if (length >= LENGTH_IN_2_BYTES)
        length = bigEndian(socket_.read(length == LENGTH_IN_2_BYTES ? 2 : 8));
    return Value::fromJson(socket_.read(length)).value();
}

} // namespace hd
