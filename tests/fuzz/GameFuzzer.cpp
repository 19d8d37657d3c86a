// The whole game, on stored files and server replies of the input's choice. It is slow, and it sees what the values do
// once they are shown and played with.

#include "fuzz/CannedHttp.h"
#include "fuzz/Fuzzer.h"
#include "game/GameViewController.h"
#include "game/data/Assets.h"
#include "game/multiplayer/ProfileTransfer.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/WorldCupScreen.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "platform/core/ValueFolder.h"
#include "support/game/GameFixture.h"
#include "views/start_screen_animation/Entry.h"

namespace hd {
namespace {

/// Those that show what is stored or fetched.
constexpr MainUI::ScreenId SCREENS[]{MainUI::PROFILE,     MainUI::OPTIONS,          MainUI::STATISTICS,
                                     MainUI::ACHIVEMENTS, MainUI::LOCAL_SCOREBOARD, MainUI::GLOBAL_SCOREBOARD,
                                     MainUI::WORLD_CUP,   MainUI::EXPORT_PROFILE};

void tourMenus(GameDriver& game) {
    for (const MainUI::ScreenId screen : SCREENS) {
        MainUI::show(screen);
        game.device.advanceFrames(12);
    }
    MainUI::records().worldCupScreenData.curTabScreenId = WorldCupScreen::EVENTS;
    MainUI::show(MainUI::WORLD_CUP);
    game.device.advanceFrames(12);
    MainUI::hide();
}

/// Takes whatever comes: the input may as well lead to a form or a popup as to a game.
void play(GameDriver& game, Entry entry) {
    constexpr int SECONDS = 32;
    takeEntry(entry);
    for (int second = 0; second < SECONDS; ++second) {
        game.device.advance(1s);
        if (DisplayObject* go = game.device.find(Assets::BUTTON_GO))
            game.device.tap(*go);
        else if (GameViewController::instance().isRoundOpen())
            game.grab(second % 4 == 0 ? GameDriver::wrongFigure() : GameDriver::rightFigure());
    }
}

} // namespace

void fuzz(std::string_view input) {
    const Value script = Value::fromJson(input).value_or(Value());
    if (!script.isMap())
        return;
    answerFromCannedReplies();
    cannedReplies() = script["replies"];
    GameDriver game({.screen = {640, 400}});
    game.build.serverUrl = "https://127.0.0.1:1";
    const ValueFolder stored(game.device.dataDirectory());
    for (const auto& [key, value] : script["files"].entries())
        stored.write(key.substr(0, 40), value);

    game.launch();
    if (script.contains("imported"))
        ProfileTransfer::import(script["imported"], "00000000-0000-0000-0000-000000000000");
    if (const auto entry = script["entry"].asInt(0, static_cast<int>(Entry::LeftChimney)))
        play(game, static_cast<Entry>(*entry));
    else
        tourMenus(game);
    game.device.quit();
    for (const std::string& error : game.device.takeErrors())
        require(false, "no error goes uncaught: " + error);
}

} // namespace hd
