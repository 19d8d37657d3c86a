/*
 * Checks the text protocol of an online room: how commands turn into lines and back, how a room is
 * stored as properties, and how a channel treats the lines that reach it. The channel tests play
 * Bo's device. They feed lines in through receive and look at the accepted commands, the lines for
 * the room and the lines for one user. The channel's turn and its users decide whether a line is
 * passed on, held back or dropped. A last test works through the rating sums.
 */
#include "game/multiplayer/EloRaiting.h"
#include "game/multiplayer/chat/ChatRoom.h"
#include "game/multiplayer/room/RoomChannel.h"
#include "game/multiplayer/room/RoomRecord.h"
#include "platform/core/Random.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MultiplayerCommand::Kind;

std::string line(std::string_view text) {
    return std::string(MultiplayerCommand::PREFIX) + std::string(text);
}

GameConfiguration annsRoom() {
    Random random(1);
    return {.gameMode = GameMode::HotseatOnline,
            .hostPlayers = {"Hal"},
            .ai = {{"Dozy", 1}},
            .cards = CardData::getRandomDeck(random, 120, 0.35),
            .creator = "Ann",
            .maxPlayers = 3,
            .hostSettings = HostSettings{}};
}

TEST(MultiplayerCommand, ReadsWhatItWrites) {
    // A line starts with the number of its kind, and semicolons part the fields. A turn is two
    // numbers at the end: 2;7 is Turn{2, 7}. The history travels as JSON, so a message may itself
    // contain semicolons and quotes.
    const std::pair<std::string, MultiplayerCommand> cases[] = {
        {"1", {START_NEW_GAME}},
        {"3;Player-1;2;7", {.kind = PLAYER_READY_PHASE2, .player = "Player-1", .turn = Turn{2, 7}}},
        {"6;1;Åsa;book;812", {.kind = PLAYER_ACTION, .action = {true, "Åsa", FigureType::BOOK, 812ms}}},
        {"7;Bo;avatar_picture3", {.kind = PLAYER_CHANGE_AVATAR, .player = "Bo", .text = "avatar_picture3"}},
        {"14;Bo;12;1", {.kind = FINAL_SCORE, .player = "Bo", .count = 12, .knockedOut = true}},
        {"10;2", {.kind = READY_PLAYERS_NUMBER, .count = 2}},
        {R"(11;[{"sender":"Bo","message":"a;\"b\""}])",
         {.kind = REQUEST_MISSING_MESSAGES, .history = {{"Bo", "a;\"b\""}}}},
    };
    for (const auto& [text, command] : cases) {
        EXPECT_EQ(command.toLine(), line(text));
        EXPECT_EQ(MultiplayerCommand::parse(line(text)), command) << text;
    }
}

TEST(MultiplayerCommand, DropsWhatIsMalformed) {
    // Several of these are one step away from a good line: 01 fails although 1 is a command, and
    // 10;7 although 10;2 is read. Extra fields make the whole line fail and are not cut off.
    for (const char* text :
         {"", "4", "01", "15", "14;Bo;121;0", "3", "3;", "3;Bo;1", "3;Bo;-1;0", "6;1;Bo;lamp;5", "6;1;Bo;book;-5",
          "6;1;Bo;book;NaN", "6;1;Bo;book;99999999999", "10;7", "11;{}", "11;[1]", "11;[{",
          // a field too many, with or without a turn
          "6;1;Bob;ghost;5;0;1;extra", "6;1;Bob;ghost;5;extra", "1;0;1;2", "2;x", "3;Bo;", "7;Bo;face;x", "10;2;0;1;",
          "14;Bo;12;1;0;1;0"})
        EXPECT_FALSE(MultiplayerCommand::parse(line(text))) << text;
    EXPECT_FALSE(MultiplayerCommand::parse("look: " + line("1")));
}

TEST(RoomRecord, ReadsWhatItWritesAndRefusesWhatCannotBePlayed) {
    const Value good = RoomRecord::toProperties(annsRoom(), "");
    EXPECT_FALSE(RoomRecord::hasPassword(good));
    EXPECT_EQ(RoomRecord::toProperties(RoomRecord::fromProperties(good).value(), ""), good);

    // Among the broken rules are index 120 in a deck whose last index is 119, and a host player
    // named like the computer player Dozy.
    for (
        const char* change :
        {R"({"gameMode": "Survival"})", R"({"creator": "A;nn"})", R"({"maxPlayers": 5})", R"({"curCardIndex": 120})",
         R"({"cards": []})", R"({"cards": ["0,0;1,1"]})", R"({"ai": [{"name": "X", "level": 5}]})",
         R"({"hostPlayers": ["Dozy"]})", R"({"hostPlayers": "Hal"})", R"({"hostSettings": {"countdown": 1}})",
         R"({"hostSettings": {"countdown": 1, "isBabyModeEnabled": false, "maxCardsShown": 0, "errorsAllowed": true}})"}) {
        Value bad = good.clone();
        bad.merge(Value::fromJson(change).value());
        EXPECT_FALSE(RoomRecord::fromProperties(bad)) << change;
    }
}

/// Bo's end of Ann's room.
class RoomChannelTest : public testing::Test, public Owner {
protected:
    RoomChannelTest() {
        channel.addUsers({"Ann", "Bo", "Cy"});
        channel.addEventListener(RoomChannel::COMMAND, this,
                                 [this](const MultiplayerCommand& command) { heard.push_back(command.toLine()); });
    }

    // Plays one line as if sender had said it and tells whether it led to a command at once.
    // Taking heard empties it; commands left there by an earlier step would count for this line.
    bool accepts(const std::string& sender, std::string_view text) {
        channel.receive({sender, line(text)});
        return !std::exchange(heard, {}).empty();
    }

    std::vector<std::string> heard;
    std::vector<std::string> sent;
    std::vector<std::string> resent;
    // The lists stand before the channel because members are destroyed in reverse order: its
    // callbacks write into them, so they have to outlive it.
    RoomChannel channel{
        "Bo",
        annsRoom(),
        {[this](auto& text) { sent.push_back(text); }, [this](auto&, auto& text) { resent.push_back(text); }}};
};

TEST_F(RoomChannelTest, TakesACommandOnlyFromTheDeviceThatItSpeaksFor) {
    for (const char* text :
         {"1", "8", "10;1", "12", "3;Ann", "6;1;Dozy;book;5", "7;Hal;avatar_picture1", "14;Dozy;3;0"}) {
        EXPECT_TRUE(accepts("Ann", text)) << text;
        EXPECT_FALSE(accepts("Cy", text)) << text;
    }
    EXPECT_FALSE(accepts("Ann", "6;1;Cy;book;5"));
    EXPECT_FALSE(accepts("Ann", "9;Hal"));
    channel.removeUser("Cy");
    EXPECT_FALSE(accepts("Cy", "9;Cy"));
}

TEST_F(RoomChannelTest, KeepsACommandForItsTurnAndItsUser) {
    // Both lines come too early, one for a turn not yet reached and one from somebody not yet in
    // the room. They are held until moveTo and addUsers have caught up.
    EXPECT_FALSE(accepts("Cy", "3;Cy;0;1"));
    EXPECT_FALSE(accepts("Di", "9;Di"));
    channel.moveTo({0, 1});
    channel.addUsers({"Di"});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(line("3;Cy;0;1"), line("9;Di")));

    channel.moveTo({0, 2});
    EXPECT_FALSE(accepts("Cy", "3;Cy;0;1"));
    // At turn {0, 2} a ready line for {0, 1} is over, but a final score from that turn still
    // counts. It is refused once the first number of the turn has changed.
    EXPECT_TRUE(accepts("Cy", "14;Cy;0;0;0;1"));
    channel.moveTo({1, 1});
    EXPECT_FALSE(accepts("Cy", "14;Cy;0;0;0;1"));
}

TEST_F(RoomChannelTest, AsksBackWheneverARequestShowsALineThatWasMissedHere) {
    const ChatLine claim{"Cy", line("6;1;Cy;book;5")};
    const ChatLine request{"Cy", MultiplayerCommand{.kind = REQUEST_MISSING_MESSAGES, .history = {claim}}.toLine()};
    // The claim is unknown here when the first two requests arrive, so each is answered with a
    // request of Bo's own. Once the claim itself has come, the same request shows nothing new.
    for (const ChatLine& each : {request, request, claim, request})
        channel.receive(each);
    EXPECT_THAT(sent, ElementsAre(line("11;[]"), line("11;[]")));
}

TEST_F(RoomChannelTest, ResendsTheOwnLinesThatAreMissedEvenAfterTheGame) {
    const ChatLine chat{"Bo", "hi"}, ready{"Bo", line("3;Bo;0;0")}, claim{"Bo", line("6;1;Bo;book;5;0;1")};
    const auto ask = [this](const std::string& user, std::vector<ChatLine> history) {
        channel.receive({user, MultiplayerCommand{.kind = REQUEST_MISSING_MESSAGES, .history = history}.toLine()});
        return std::exchange(resent, {});
    };
    for (const ChatLine& each : {ready, chat, ChatLine{"Ann", "boo"}, chat, claim})
        channel.receive(each);

    // Copies are counted by text: Bo said hi twice and Cy has it once, so one hi goes out again,
    // along with the claim. The spare copies of the ready line make up for nothing, and Ann's line
    // is not Bo's to resend.
    EXPECT_THAT(ask("Cy", {ready, ready, ready, chat}), ElementsAre(chat.message, claim.message));
    EXPECT_THAT(ask("Bo", {}), IsEmpty());
    // The claim from game 0 is still resent at {1}, but the chat is not. At {2} the claim is too
    // old as well.
    channel.moveTo({1});
    EXPECT_THAT(ask("Cy", {ready}), ElementsAre(claim.message));
    channel.moveTo({2});
    EXPECT_THAT(ask("Cy", {}), IsEmpty());
}

TEST_F(RoomChannelTest, CutsALongHistoryToOneLineOfTheChatLeavingOutWhatIsOverFirst) {
    const auto request = [this] {
        channel.requestMissingMessages();
        EXPECT_TRUE(ChatRoom::fits(sent.back()));
        return MultiplayerCommand::parse(sent.back()).value().history;
    };
    std::vector<ChatLine> chat;
    for (int round = 1; round <= 1000; ++round)
        channel.receive({"Cy", line(fmt::format("6;0;Cy;mouse;{};0;{}", round * 10, round))});
    channel.moveTo({0, 1001});
    for (int i = 0; i < 100; ++i)
        channel.receive(chat.emplace_back("Cy", fmt::format("\"{}\" & <all>", i)));
    EXPECT_EQ(request(), chat);

    // In JSON a quote takes at least two characters, so each of these messages needs 800 or more.
    // Two hundred do not fit, and the request keeps the newest: the shorter chat before them is
    // gone.
    const ChatLine longer{"Ann", std::string(400, '"')};
    for (int i = 0; i < 200; ++i)
        channel.receive(longer);
    const auto kept = request();
    EXPECT_EQ(kept.back(), longer);
    EXPECT_TRUE(kept.size() < 200 && std::ranges::count(kept, longer) == std::ssize(kept));
}

TEST_F(RoomChannelTest, TakesWhatALongRequestLeftOutOnlyOnceWhenItComesAgain) {
    std::vector<ChatLine> recovered;
    channel.addEventListener(RoomChannel::CHAT_RECOVERED, &channel,
                             [&](const ChatLine& line) { recovered.push_back(line); });
    std::vector<ChatLine> chat;
    for (int i = 0; i < 130; ++i)
        channel.receive(chat.emplace_back("Ann", fmt::format("{:0>495}", i)));
    channel.requestMissingMessages();
    const std::size_t leftOut = chat.size() - MultiplayerCommand::parse(sent.back()).value().history.size();
    ASSERT_GT(leftOut, 0U);

    // Ann sends again what the request lacks: the lines left out, and one that was said during the outage.
    const ChatLine missed{"Ann", "missed"};
    // These lines were heard before the request left them out, so they are no news when they come
    // again. That holds once for each line, which is why chat[0] is shown on its second return.
    for (std::size_t i = 0; i < leftOut; ++i)
        channel.receiveResent(chat[i]);
    channel.receiveResent(missed);
    channel.receiveResent(chat[0]);
    EXPECT_THAT(recovered, ElementsAre(missed, chat[0])) << "a line said twice is shown twice";
}

TEST(EloRaiting, PairsEveryPlayerWithEveryOther) {
    // A beats B, with 0.5 expected, and C, with about 0.15 expected. At a factor of 25 that gives
    // 12.5 + 21.2, so 1500 becomes 1533.7, rounded to 1534. B and C have equal scores, which
    // counts as a draw.
    const EloRaiting three({{"A", 1500, 5}, {"B", 1500, 3}, {"C", 1800, 3}});
    EXPECT_EQ(three.getPlayerRaiting("A"), 1534);
    EXPECT_EQ(three.getPlayerRaiting("B"), 1496);
    EXPECT_EQ(three.getPlayerRaiting("C"), 1776);
    EXPECT_EQ(three.getPlayerRaiting("D"), std::nullopt);
    EXPECT_EQ(EloRaiting({{"A", 1500, 5}}).getPlayerRaiting("A"), 1500);

    const std::pair<int, int> factors[] = {{1499, 30}, {1500, 25}, {1799, 25}, {1800, 20}, {2099, 18},
                                           {2100, 17}, {2200, 16}, {2399, 15}, {2400, 10}};
    // Between equal ratings half a point is expected, so a win is worth half the factor: 15 at
    // 1499, 12.5 at 1500.
    for (const auto& [rating, k] : factors)
        EXPECT_DOUBLE_EQ(EloRaiting({{"B", rating, 0}}).getAdjustment({"A", rating, 1}), k / 2.0) << rating;
}

} // namespace
} // namespace hd
