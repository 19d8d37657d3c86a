/*
 * Follows chat lines from their arrival through the unread notice to the chat screen, and typed
 * text from the input to the send button. Lines are fed straight into the multiplayer's event
 * dispatcher, so no server is needed. The mode is set to HotseatOnline by hand after a local game
 * has begun.
 */
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/MultiplayerCommand.h"
#include "platform/ui/ResourceManager.h"
#include "platform/ui/TextInput.h"
#include "support/game/GameFixture.h"

namespace hd {
namespace {

using ChatScreenTest = GameFixture;

TEST_F(ChatScreenTest, CountsUnreadLinesAndKeepsCommandsOut) {
    // The prefix stands in the middle, so a check of the start of a line alone would miss it.
    const std::string command = "see " + std::string(MultiplayerCommand::PREFIX) + "1";
    const auto hear = [this](const std::string& message) {
        multiplayer().dispatchEvent(MultiplayerEvent::CHAT_MESSAGE_RECEIVED, {"Bo", message});
        device.advance(1s);
    };
    const auto announces = [this](int unread) {
        return device.find(fmt::format("{} {}", unread, localize("chat.new_messages"))) != nullptr;
    };
    launchToCastle();
    enterLocalGame({"Bo"});
    gameSettings().setGameMode(GameMode::HotseatOnline);

    hear("one");
    hear("two");
    EXPECT_TRUE(announces(2) && !announces(1));
    hear(command);
    device.advance(0.5s);
    // The notice of two has gone by now, and the command has not raised the count to three.
    EXPECT_FALSE(announces(2) || announces(3));

    openCornerMenu();
    EXPECT_FALSE(device.find("restart"));
    device.tap("chat");
    device.advance(1s);
    EXPECT_TRUE(device.find("Bo: two") && !device.find("Bo: " + command));
    EXPECT_FALSE(device.find("sendChat"));
    device.tap("chatInput");
    device.type(command);
    device.tap("sendChat");
    auto& input = dynamic_cast<TextInput&>(device.get("chatInput"));
    // The refused text stays in the input instead of being sent.
    EXPECT_EQ(input.text(), command);

    input.setText({});
    device.tap("chatInput");
    device.type(std::string(600, 'a'));
    // Of 600 letters typed, the first 500 are kept.
    EXPECT_EQ(input.text(), std::string(500, 'a'));

    device.pressKey(Key::Back);
    EXPECT_FALSE(device.find("Bo: two"));
    hear("three");
    // Opening the chat has marked the earlier lines as read, so the count starts again at one.
    EXPECT_TRUE(announces(1));
}

} // namespace
} // namespace hd
