/*
 * Drives the chat of a running server over real connections: accounts and log-ins, rooms, message
 * limits, and the life of the Prosody process that the server runs as its child. A test usually
 * registers and logs in a player through `chatOf`, gets that player into a room of the game
 * through a `RoomsProbe`, and then joins the chat room of the same id, since the chat admits a
 * player by membership there. What is said is checked by comparing the lines a probe has received
 * with those sent, in order.
 */
#include "server/ServerTest.h"
#include "support/server/ChatProbe.h"
#include "support/server/RoomsProbe.h"

#include <SQLiteCpp/Database.h>

#include <csignal>
#include <future>

namespace hd {
namespace {

using Lines = std::vector<ChatProbe::Line>;

/// Of the text of a message, in bytes as it stands in the stream: the longest that the game sends.
constexpr std::size_t LONGEST_TEXT = 60 * 1024;

class ChatTest : public ServerTest {
protected:
    ChatTest() : ServerTest({.chat = true}) {}

    // The answer to the registration is left unchecked, so that this also serves a player who
    // already has an account: a second `chatOf(ann)` in one test gets "conflict" there and still
    // logs in.
    ChatProbe chatOf(const Identity& player) {
        ChatProbe chat(server);
        chat.registerAccount(player);
        EXPECT_EQ(chat.logIn(player), "ok");
        return chat;
    }

    bool isChatUp() {
        try {
            ChatProbe chat(server);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    // Linux lists children by the thread that started them, so each thread of the server is looked
    // at until one lists a child. A thread without children has an empty file, which yields no
    // number, and the search goes on.
    pid_t prosodyId() {
        for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", server.processId()))) {
            if (const auto child = parseInt(trim(server::readFile(task.path() / "children").value_or(""))))
                return *child;
        }
        throw std::runtime_error("The server has no child.");
    }
};

TEST_F(ChatTest, OnlyTheHolderOfANameRegistersAndLogsIn) {
    ChatProbe chat(server);
    EXPECT_EQ(chat.logIn(ann), "not-authorized");
    EXPECT_EQ(chat.registerAccount({"Ann", makeUuid()}), "forbidden");
    // Names are held without regard to case: "ann" with a new id is refused just as "Ann" is,
    // though a name that nobody holds may be registered with an id made elsewhere.
    EXPECT_EQ(chat.registerAccount({"ann", makeUuid()}), "forbidden");
    EXPECT_EQ(chat.registerAccount({"Cy", "secret"}), "not-acceptable");
    EXPECT_EQ(chat.registerAccount(ann), "ok");
    EXPECT_EQ(chat.registerAccount(ann), "conflict");
    EXPECT_EQ(chat.logIn({"Ann", bob.onlineId}), "not-authorized");
    EXPECT_EQ(chat.logIn(ann), "ok");

    EXPECT_EQ(chat.query("<ping xmlns='urn:xmpp:ping'/>"), "ok");
    EXPECT_EQ(chat.query("<query xmlns='jabber:iq:roster'/>"), "ok");
    EXPECT_EQ(chat.query("<vCard xmlns='vcard-temp'/>"), "item-not-found");
    // Looked for after a registration and a log-in, when the id has passed through the chat and
    // could have been written down as it is.
    EXPECT_FALSE(isOnDisk(server, ann.onlineId));
}

TEST_F(ChatTest, WrongPasswordsSlowDownOnlyTheAddressThatSendsThem) {
    // The account must exist first. Without it Ann's own id would be refused from the start, and
    // the refusal below would prove nothing about the slowing down.
    chatOf(ann);
    const auto logIn = [&](const Identity& player, const std::string& from) {
        return ChatProbe(server, from).logIn(player);
    };
    // Prosody hears of each player's own address, though every connection comes through the server.
    EXPECT_TRUE(eventually([&] {
        // Each round spends one wrong password and then tries the right one. Early rounds fail the
        // second half, as the right one still answers "ok"; the round that uses up the allowance
        // sees both refused.
        return logIn({"Ann", makeUuid()}, "127.0.0.3") == "not-authorized" &&
               logIn(ann, "127.0.0.3") == "not-authorized";
    }));
    EXPECT_EQ(logIn(ann, "127.0.0.2"), "ok");
}

TEST_F(ChatTest, APlayerFromElsewhereMayRegisterBeforeOpeningTheAccount) {
    const Identity visitor{"WeißЁж", makeUuid()};
    chatOf(visitor);
    const Value account = Value::map({{"userName", Encoder::encode(visitor.name)}, {"password", visitor.onlineId}});
    // The backend must accept the same name and id afterwards, so a chat account alone may not
    // make the name count as taken for its own holder.
    EXPECT_EQ(outcome(web.call("createUser", account)), "200");
}

TEST_F(ChatTest, NothingIsOfferedBeforeTls) {
    TlsSocket socket(server.chatPort());
    socket.write("<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
                 "to='127.0.0.1' version='1.0'>");
    EXPECT_THAT(socket.readThrough("</stream:features>"),
                AllOf(testing::HasSubstr("<required/>"), Not(testing::HasSubstr("PLAIN"))));
    // Name and id are Ann's real ones, so the refusal comes from the missing encryption and not
    // from the data.
    socket.write("<iq type='set' id='r'><query xmlns='jabber:iq:register'><username>hauNtdasH_247Ann</username>"
                 "<password>" +
                 ann.onlineId + "</password></query></iq>");
    EXPECT_THAT(socket.readThrough("</iq>"), testing::HasSubstr("policy-violation"));
}

TEST_F(ChatTest, ARoomEchoesEveryLineAndKeepsNoHistory) {
    const Identity guest = web.signUp("Ёж");
    RoomsProbe annsRooms(server, ann), guestsRooms(server, guest);
    ChatProbe annsChat = chatOf(ann), guestsChat = chatOf(guest);
    const std::string room = annsRooms.createRoom(2);
    ASSERT_EQ(annsChat.join(room, "Ann"), "ok");
    annsChat.say("early");
    // Takes Ann's own line off, so that her next comparison starts from nothing. The guest joins
    // after it, and "early" at the head of the guest's lines would betray a history.
    EXPECT_EQ(annsChat.takeLines(), (Lines{{"Ann", "early"}}));

    guestsRooms.enter(room);
    ASSERT_EQ(guestsChat.join(room, "Ёж"), "ok");
    Lines sent{{"Ёж", std::string(LONGEST_TEXT, 'x')}};
    for (int i = 0; i < 300; ++i)
        sent.push_back({"Ёж", std::to_string(i)});
    for (const auto& line : sent)
        guestsChat.say(line.body);
    // Compared inside EXPECT_TRUE, so a failure does not print the 60 KiB line. The 301 lines must
    // come back to their sender as well, complete and in order.
    EXPECT_TRUE(guestsChat.takeLines() == sent);
    EXPECT_TRUE(annsChat.takeLines() == sent);

    annsChat.whisper("Ёж", "psst");
    EXPECT_EQ(guestsChat.takeLines(), (Lines{{"Ann", "psst"}}));

    annsChat.leave();
    guestsChat.leave();
    EXPECT_EQ(annsChat.join(room, "Ann"), "ok");
}

TEST_F(ChatTest, ALongerStanzaEndsTheStreamOfItsSender) {
    RoomsProbe annsRooms(server, ann), bobsRooms(server, bob);
    ChatProbe annsChat = chatOf(ann), bobsChat = chatOf(bob);
    const std::string room = annsRooms.createRoom(2);
    bobsRooms.enter(room);
    ASSERT_EQ(annsChat.join(room, "Ann"), "ok");
    ASSERT_EQ(bobsChat.join(room, "Bob"), "ok");

    std::string quotes;
    // Each quote takes 6 bytes in the stream, so 10240 of them make exactly 61440, the longest
    // text. The limit counts escaped bytes, not the characters that a reader sees.
    while (quotes.size() < LONGEST_TEXT)
        quotes += "&quot;";
    const Lines sent{{"Ann", "#&lt;mul_command&gt;#-6;1;Ann;ghost;712;0;1"},
                     {"Ann", "Boo; &lt;to&gt; you &amp; all!"},
                     {"Ann", quotes}};
    for (const auto& line : sent)
        annsChat.say(line.body);
    EXPECT_TRUE(bobsChat.takeLines() == sent);

    // Prosody measures a stanza as it reads, a few KiB at a time. Depth is bounded too, without recursion.
    std::string nested;
    // 5000 levels of 7 bytes each make 35000 bytes, well below the longest text, so this one can
    // be refused for its depth alone.
    for (int level = 0; level < 5000; ++level)
        nested = "<i>" + nested + "</i>";
    for (const std::string& refused : {std::string(2 * LONGEST_TEXT, 'x'), nested}) {
        // A refusal ends the stream, so each text needs a new connection. `annsChat` stays in the
        // room under the same name and must still work afterwards, as the line after the loop
        // shows.
        ChatProbe sender = chatOf(ann);
        ASSERT_EQ(sender.join(room, "Ann"), "ok");
        EXPECT_THROW(sender.say(refused), ConnectionClosed);
        EXPECT_EQ(bobsChat.takeLines(), Lines{});
    }
    annsChat.say("<a><b><c><d><e><f><g><h>deep</h></g></f></e></d></c></b></a>");
    EXPECT_THAT(bobsChat.takeLines(),
                testing::ElementsAre(testing::Field(&ChatProbe::Line::body, testing::HasSubstr("deep"))));
}

TEST_F(ChatTest, OnlyMembersSpeakAndListenAndOnlyAsThemselves) {
    RoomsProbe annsRooms(server, ann), bobsRooms(server, bob);
    ChatProbe annsChat = chatOf(ann), bobsChat = chatOf(bob);
    const std::string room = annsRooms.createRoom(2);
    EXPECT_EQ(bobsChat.join("no-such-room", "Bob"), "forbidden");
    // A room that exists but has not been entered answers just as one that does not exist.
    EXPECT_EQ(bobsChat.join(room, "Bob"), "forbidden");

    annsRooms.enter(room);
    bobsRooms.enter(room);
    EXPECT_EQ(bobsChat.join(room, "Ann"), "not-acceptable");
    ASSERT_EQ(annsChat.join(room, "Ann"), "ok");
    // The nickname must match the player's name to the letter, "bob" being refused for "Bob", and
    // the rule holds for a change of nickname after joining too.
    EXPECT_EQ(bobsChat.join(room, "bob"), "not-acceptable");
    ASSERT_EQ(bobsChat.join(room, "Bob"), "ok");
    EXPECT_EQ(bobsChat.join(room, "Cy"), "not-acceptable");

    const std::function<void()> attempts[]{
        [&] { bobsChat.say("boo"); },
        [&] { bobsChat.whisper("Ann", "boo"); },
        [&] { annsChat.whisper("Bob", "secret"); },
    };
    for (const auto& attempt : attempts) {
        // The attempt before ended with Bob out of the room, so he has to enter the game's room
        // again before the chat lets him back in.
        bobsRooms.enter(room);
        ASSERT_EQ(bobsChat.join(room, "Bob"), "ok");
        // Bob leaves the game's room but keeps his chat connection open and never leaves the chat
        // himself: membership must be withdrawn from a connection that is already in.
        bobsRooms.request("leaveRoom", Value::map({{"roomId", room}}));
        attempt();
        // A line that must arrive. Finding it alone among Ann's lines shows that Bob's attempt did
        // not slip in ahead of it.
        annsChat.say("alone");
        EXPECT_EQ(annsChat.takeLines(), (Lines{{"Ann", "alone"}}));
        EXPECT_EQ(bobsChat.takeLines(), Lines{});
    }
}

TEST_F(ChatTest, TwoWhoOpenARoomAtOnceMeetInIt) {
    RoomsProbe annsRooms(server, ann), bobsRooms(server, bob);
    ChatProbe annsChat = chatOf(ann), bobsChat = chatOf(bob);
    // Which of the two opens the room depends on timing, so one round could pass by luck.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::string room = annsRooms.createRoom(2);
        bobsRooms.enter(room);
        // Until `get` returns, `bobsChat` belongs to the other thread. If the assertion on Ann's
        // join ends the test early, the future's destructor still waits for that thread, before
        // the room and the probes it refers to are gone.
        auto bobJoins = std::async(std::launch::async, [&] { return bobsChat.join(room, "Bob"); });
        ASSERT_EQ(annsChat.join(room, "Ann"), "ok");
        ASSERT_EQ(bobJoins.get(), "ok");
        annsChat.say("both?");
        EXPECT_EQ(bobsChat.takeLines(), (Lines{{"Ann", "both?"}}));
        annsChat.takeLines();
        annsChat.leave();
        bobsChat.leave();
        bobsRooms.request("leaveRoom", Value::map({{"roomId", room}}));
        annsRooms.request("leaveRoom", Value::map({{"roomId", room}}));
    }
}

TEST_F(ChatTest, ADeviceRejoinsWhileItsOldConnectionLingers) {
    RoomsProbe rooms(server, ann);
    const std::string room = rooms.createRoom(2);
    rooms.enter(room);
    // Optional, so that the old connection can be dropped in the middle of the test.
    std::optional stale = chatOf(ann);
    ASSERT_EQ(stale->join(room, "Ann"), "ok");

    ChatProbe fresh = chatOf(ann);
    ASSERT_EQ(fresh.join(room, "Ann"), "ok");
    fresh.say("back");
    // The end of the old connection must not take the new one out of the room with it, though both
    // go by the same name.
    stale.reset();
    fresh.say("still here");
    EXPECT_EQ(fresh.takeLines(), (Lines{{"Ann", "back"}, {"Ann", "still here"}}));
}

TEST_F(ChatTest, RoomsAndLoginsGoOnWhileARegistrationWaitsBehindSlowStorage) {
    RoomsProbe annsRooms(server, ann), bobsRooms(server, bob);
    ChatProbe annsChat = chatOf(ann), bobsChat = chatOf(bob);
    const std::string room = annsRooms.createRoom(2);
    bobsRooms.enter(room);
    ASSERT_EQ(annsChat.join(room, "Ann"), "ok");
    ASSERT_EQ(bobsChat.join(room, "Bob"), "ok");
    const Identity cy = web.signUp("Cy");
    // Both connect before the storage is kept busy, so only the registration and the log-in
    // themselves meet the load.
    ChatProbe cysChat(server), annsSecondChat(server);

    // A ranking among friends who hold a great many scores keeps the storage busy for seconds.
    constexpr int READERS = 6;
    {
        // Waits up to 5 seconds for a lock that the server may hold. The block closes the database
        // before the rankings start.
        SQLite::Database database((server.folder() / "hauntdash.db").string(), SQLite::OPEN_READWRITE, 5000);
        database.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                      "INSERT INTO scores (board, player, value) SELECT 'Large', (SELECT id FROM players WHERE "
                      "name = 'Ann'), i FROM n");
    }
    std::vector<std::future<int>> rankings;
    for (int reader = 0; reader < READERS; ++reader) {
        rankings.push_back(std::async(std::launch::async, [this] {
            const Value friends = Value::map({{"board", "Large"}, {"userNames", Value::list({"QW5u"})}});
            return WebProbe(server).call("getTopRankingsByGroup", friends).status;
        }));
    }
    // The first pause lets the rankings get hold of the storage, the second lets the registration
    // queue up behind them.
    std::this_thread::sleep_for(200ms);
    auto registration = std::async(std::launch::async, [&] { return cysChat.registerAccount(cy); });
    std::this_thread::sleep_for(200ms);

    annsChat.say("hello");
    EXPECT_EQ(bobsChat.takeLines(), (Lines{{"Ann", "hello"}}));
    EXPECT_EQ(annsSecondChat.logIn(ann), "ok");
    // Still waiting after the chat line and the log-in are done, which proves that they overtook
    // it. Should the rankings ever finish sooner than this point, the check fails, and the scores
    // or readers must be increased.
    EXPECT_EQ(registration.wait_for(0s), std::future_status::timeout);

    EXPECT_EQ(registration.get(), "ok");
    for (auto& ranking : rankings)
        EXPECT_EQ(ranking.get(), 200);
    EXPECT_EQ(ChatProbe(server).logIn(cy), "ok");
}

TEST_F(ChatTest, ProsodyIsRestartedAndNeverOutlivesTheServer) {
    chatOf(ann);
    const pid_t first = prosodyId();
    kill(first, SIGKILL);
    // Signal 0 delivers nothing and only asks whether the process exists. A dead child exists
    // until its parent has collected it, so this also waits for the server to do so, and the old
    // process cannot pass for the new one.
    ASSERT_TRUE(eventually([&] { return kill(first, 0) != 0 && isChatUp(); }));
    // No new registration: the account has to survive the death of the process.
    EXPECT_EQ(ChatProbe(server).logIn(ann), "ok");

    server.crash();
    // After a crash the chat may take a moment to go, so this is repeated; after `stop` it must be
    // gone as soon as the call returns.
    EXPECT_TRUE(eventually([&] { return !isChatUp(); }));
    server.start();
    EXPECT_EQ(ChatProbe(server).logIn(ann), "ok");
    server.stop();
    EXPECT_FALSE(isChatUp());
}

/// A socket's address holds 107 bytes, fewer than a folder's path may have.
class ChatInADeepFolderTest : public ServerTest {
protected:
    ChatInADeepFolderTest() : ServerTest({.chat = true, .folderSuffix = std::string(100, 'd')}) {}
};

TEST_F(ChatInADeepFolderTest, PlayersLogIn) {
    ChatProbe chat(server);
    chat.registerAccount(ann);
    EXPECT_EQ(chat.logIn(ann), "ok");
}

} // namespace
} // namespace hd
