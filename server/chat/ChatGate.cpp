#include "server/chat/ChatGate.h"

#include "server/backend/PlayerName.h"

#include <strings.h>

namespace hd::server {

namespace {

std::string withoutPrefix(const std::string& user) {
    if (strncasecmp(user.c_str(), CHAT_PREFIX.data(), CHAT_PREFIX.size()) != 0)
        throw Refusal(BAD_NAME, "This is not the name of a player's account.");
    return user.substr(CHAT_PREFIX.size());
}

} // namespace

void ChatGate::answer(const Value& question, const Reply& reply) {
    if (question["op"].asString() == "members")
        return reply(Value::map({{"nicknames", nicknamesIn(question["roomId"].asString().value_or(""))}}));

    const auto check = [this, question] {
        checkAccount(Fields(question));
        return std::string();
    };
    storage_.submit(check, [reply](const Outcome& outcome) {
        Value answer = Value::map();
        if (outcome.refusal)
            answer.set("refused", outcome.refusal->reason().code).set("message", outcome.refusal->what());
        reply(answer);
    });
}

Value ChatGate::nicknamesIn(const std::string& roomId) {
    Value nicknames = Value::list();
    if (const Room* const room = lobby_.findRoom(roomId)) {
        for (const std::string& member : room->members())
            nicknames.push(std::string(CHAT_PREFIX) + member);
    }
    return nicknames;
}

void ChatGate::checkAccount(const Fields& question) {
    const std::string op = question.text("op");
    const std::string name = withoutPrefix(question.text("user"));
    if (op == "register")
        return players_.openChatAccount({name, question.text("password"), question.text("address")});

    const auto player = players_.findFolded(name);
    if (!player || !player->hasChatAccount)
        throw Refusal(NOT_FOUND);
    if (op != "find")
        players_.authenticate({player->name, question.text("password"), question.text("address")});
}

} // namespace hd::server
