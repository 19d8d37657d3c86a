/*
 * Answers questions about rooms directly from the lobby, and questions about accounts through a
 * storage thread: the writing side for "register", the reading side for the rest. An account check
 * returns nothing of use: it succeeds by finishing and refuses by throwing a Refusal, which
 * becomes members of the answer.
 */
#include "server/chat/ChatGate.h"

#include "server/backend/PlayerName.h"

#include <strings.h>

namespace hd::server {

namespace {

// Letter case is ignored in the prefix alone; the rest is returned as it came. A user shorter than
// the prefix is refused too.
std::string withoutPrefix(const std::string& user) {
    if (strncasecmp(user.c_str(), CHAT_PREFIX.data(), CHAT_PREFIX.size()) != 0)
        throw Refusal(BAD_NAME, "This is not the name of a player's account.");
    return user.substr(CHAT_PREFIX.size());
}

void openAccount(Players& players, const Fields& question) {
    players.openChatAccount(
        {withoutPrefix(question.text("user")), question.text("password"), question.text("address")});
}

void checkAccount(Players& players, const Fields& question) {
    const auto player = players.findFolded(withoutPrefix(question.text("user")));
    if (!player || !player->hasChatAccount)
        throw Refusal(NOT_FOUND);
    if (question.text("op") == "find")
        return;
    // A device that holds a pass puts it after the online id, which holds no space.
    const std::string password = question.text("password");
    // "1234 abcd" gives the online id "1234" and the pass "abcd". Without a space, npos as the
    // length takes the whole text, and the pass stays empty.
    const std::size_t space = password.find(' ');
    players.authenticate({player->name, password.substr(0, space), question.text("address"),
                          space == password.npos ? "" : password.substr(space + 1)});
}

} // namespace

void ChatGate::answer(const Value& question, const Reply& reply) {
    const std::string op = question["op"].asString().value_or("");
    if (op == "members")
        return reply(Value::map({{"nicknames", nicknamesIn(question["roomId"].asString().value_or(""))}}));

    const bool writes = op == "register";
    const Side& side = writes ? writing_ : reading_;
    // Runs after this method may have returned, so it copies the question and refers to the side's
    // players, not to the local variable.
    const auto check = [&players = side.players, writes, question] {
        (writes ? openAccount : checkAccount)(players, Fields(question));
        return std::string();
    };
    side.thread.submit(check, [reply](const Outcome& outcome) {
        Value answer = Value::map();
        if (outcome.refusal)
            answer.set("refused", outcome.refusal->reason().code).set("message", outcome.refusal->what());
        reply(answer);
    });
}

Value ChatGate::nicknamesIn(const std::string& roomId) {
    Value nicknames = Value::list();
    // An unknown room gives an empty list, just like a room without members.
    if (const Room* const room = lobby_.findRoom(roomId)) {
        for (const std::string& member : room->members())
            nicknames.push(std::string(CHAT_PREFIX) + member);
    }
    return nicknames;
}

} // namespace hd::server
