#include "Runs.h"

#include "Hauntdash.h"
#include "Script.h"
#include "event/InitializationProgress.h"
#include "game/GameViewController.h"
#include "game/data/Assets.h"
#include "game/data/GameConfiguration.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/RankTable.h"
#include "game/ui/screens/ChatScreen.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/ProfileUtil.h"
#include "platform/audio/Audio.h"
#include "platform/ui/List.h"
#include "views/GameView.h"
#include "views/game_view/CardPlace.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/TableFigure.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace hd {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Frames = Script::Frames;

constexpr Seconds SCENE_TIME = 8s;
/// How long after a tap at the castle its frames are looked at.
constexpr Seconds AFTER_TAP = 0.5s;
constexpr int GAMES = 100;
constexpr int WARM_UP_GAMES = 10;
constexpr int CHAT_LINES = 130;
constexpr std::size_t CHAT_LINE_LENGTH = 495;
constexpr int CHAT_WHEEL_TURNS = 8;
constexpr int ADDED_CHAT_LINES = 10;

void tell(std::string_view name, double value) {
    fmt::print("{} {}\n", name, value);
}

double inMilliseconds(Seconds time) {
    return time.count() * 1000;
}

/// A line of /proc/self/status, in millions of bytes.
double memory(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == field)
            status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

double percentile(const Frames& frames, double share, const std::function<Seconds(const Runtime::FrameCost&)>& of) {
    std::vector<Seconds> times;
    std::ranges::transform(frames, std::back_inserter(times), of);
    std::ranges::sort(times);
    return inMilliseconds(times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))]);
}

Seconds wholeFrame(const Runtime::FrameCost& frame) {
    return frame.work + frame.drawing;
}

void recordScene(Script& script, const std::string& scene) {
    script.startRecording().wait(SCENE_TIME).report([scene](const Frames& frames) {
        tell(scene + ".work", percentile(frames, 0.99, &Runtime::FrameCost::work));
        tell(scene + ".frame", percentile(frames, 0.99, wholeFrame));
    });
}

template <typename T>
T* findIn(DisplayObject& object) {
    if (auto* found = dynamic_cast<T*>(&object))
        return found;
    if (const auto* sprite = dynamic_cast<Sprite*>(&object))
        for (DisplayObject* child : sprite->children())
            if (T* found = findIn<T>(*child))
                return found;
    return nullptr;
}

/// The topmost object shown of that name or text, looked for on the stage and in all that it holds.
DisplayObject* findShown(DisplayObject& object, std::string_view nameOrText) {
    if (!object.visible())
        return nullptr;
    if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
        const std::vector<DisplayObject*>& children = sprite->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (DisplayObject* found = findShown(**child, nameOrText))
                return found;
    }
    const bool named = object.name() == nameOrText || object.shownText() == nameOrText;
    return named && !object.globalBounds().empty() ? &object : nullptr;
}

/// A finger on the middle of what is shown of that name or text, lifted in the next frame. It comes in the work of a
/// frame, as a player's does.
void tap(Script& script, std::string_view shown) {
    auto point = std::make_shared<Point>();
    script.act([&script, name = std::string(shown), point] {
        DisplayObject* found = findShown(runtime().stage(), name);
        if (!found) {
            // The run cannot go on, and its figures would be those of another scene.
            fmt::print(stderr, "\"{}\" is not shown, so it cannot be tapped.\n", name);
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
        *point = found->globalBounds().center();
        scheduler().after(script, 0ms, [point] { runtime().stage().touches().begin(0, *point); });
    });
    script.wait(1ms).act(
        [&script, point] { scheduler().after(script, 0ms, [point] { runtime().stage().touches().end(0, *point); }); });
}

/// Whether the cover has been taken from the screen since the last call, or since this was first called.
std::function<bool()> coverLifted(Script& script) {
    auto lifted = std::make_shared<bool>(false);
    return [&script, lifted, listening = false]() mutable {
        if (!std::exchange(listening, true))
            InitializationProgress::once(InitializationEvent::REMOVED_BLACK_LOCK, &script,
                                         [lifted] { *lifted = true; });
        return *lifted;
    };
}

void enterTable() {
    ButtonActions::dispatchButtonAction(ButtonActionEvents::ENTER_TO_GAME);
}

void startGameOfSix(int level) {
    GameConfiguration game{.players = GameSettings::MAX_PLAYERS};
    for (int seat = 1; seat < game.players; ++seat)
        game.ai.push_back({fmt::format("Rival {}", seat), level});
    MainUI::instance().dispatchEvent(UIEvent::CONFIGURED, game);
    ButtonActions::dispatchButtonAction(ButtonActionEvents::CLICK_GO_BUTTON);
}

/// Touches the right figure, and counts the frames shown until it has left its place.
void measureTouch(Script& script) {
    const auto figure = [] {
        return globalVars().gameTable->getFigure(GameRun::instance().currentCard->correctFigure());
    };
    script.act([] { startGameOfSix(1); }).wait(0.5s).startRecording().act([figure] {
        const Point point = globalVars().gameTable->localToGlobal(figure()->pictureBounds().center());
        runtime().stage().touches().begin(0, point);
        runtime().stage().touches().end(0, point);
    });
    script.wait(1ms).until([figure] { return !figure()->visible(); });
    script.report([](const Frames& frames) { tell("touch.frames", static_cast<double>(frames.size())); });
}

// No frame is shown in the background, so the scheduler ends it.
void measureMinimised(Script& script) {
    script.act([&script] {
        runtime().setActive(false);
        scheduler().after(script, 1s, [&script] {
            scheduler().after(script, 5s, [began = std::clock()] {
                tell("minimised.percent", 100.0 * static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC / 5);
                runtime().setActive(true);
            });
        });
    });
    script.wait(6s);
}

/// Goes back to the castle from the table by the corner menu's home button, which asks first, and keeps the longest
/// frame from the answer until the cover has lifted from the castle: in that time the start screen's pictures are read
/// again.
void goBackToCastle(Script& script, const std::shared_ptr<Seconds>& longest) {
    tap(script, "settings");
    script.wait(1s);
    tap(script, "home");
    script.wait(1s).startRecording();
    tap(script, localize("game.popup.yes"));
    script.until(coverLifted(script)).report([longest](const Frames& frames) {
        *longest = std::max(*longest, wholeFrame(std::ranges::max(frames, {}, wholeFrame)));
    });
}

/// A game of one card against a computer player, by a player of long standing, whose statistics hold a grab of
/// every card of a thousand games. Keeps the longest frame in the time after the last grab, in which the game's end is
/// stored, before its figures have landed; then waits for the results.
void endGameOfLongStanding(Script& script) {
    constexpr int GRABS = 20'000;
    script.act([] {
        Value statistics = ProfileUtil::getActiveProfileStatistics();
        for (const char* record : {"grabsTime", "Hotseat"}) {
            Value grabs = std::string_view(record) == "grabsTime" ? statistics.listAt(record)
                                                                  : statistics.mapAt(record).listAt("grabsTime");
            for (int grab = 0; grab < GRABS; ++grab)
                grabs.push(Value::map({{"time", 400 + grab % 900}, {"isRight", grab % 7 != 0}}));
        }
        gameSettings().maxCardsShown = 1;
        MainUI::instance().dispatchEvent(UIEvent::CONFIGURED, GameConfiguration{.players = 2, .ai = {{"Rival", 1}}});
        ButtonActions::dispatchButtonAction(ButtonActionEvents::CLICK_GO_BUTTON);
    });
    script.until([] { return GameViewController::instance().isRoundOpen() && CardPlace::cardVisible(); });
    script.startRecording().act(
        [] { GameViewController::instance().giveFigure(0, GameRun::instance().currentCard->correctFigure()); });
    script.wait(0.3s).report([](const Frames& frames) {
        tell("end.work", percentile(frames, 1, &Runtime::FrameCost::work));
        tell("end.frame", percentile(frames, 1, wholeFrame));
    });
    script.until([] { return MainUI::instance().visible() && MainUI::activeScreenId() == MainUI::GAME_OVER; }).wait(3s);
}

/// The castle, the table of six, a touch and the options over the table; then back to the castle by the corner menu,
/// the table with a new game, and back to the castle again.
void playScenes(Script& script, bool timed) {
    const auto stay = [&](const char* scene) { timed ? recordScene(script, scene) : void(script.wait(2s)); };
    script.until([] { return globalVars().gameNameAnimationStarted; }).wait(9s);
    stay("castle");
    script.act(enterTable).wait(3s).act([] { startGameOfSix(3); }).wait(1s);
    stay("table");
    measureTouch(script);
    script.act([] { MainUI::show(MainUI::OPTIONS); }).wait(2s);
    stay("menu");

    auto longest = std::make_shared<Seconds>();
    script.act([] { MainUI::hide(); }).wait(1s);
    goBackToCastle(script, longest);
    script.wait(3s).act(enterTable).wait(3s).act([] { startGameOfSix(3); }).wait(2s);
    goBackToCastle(script, longest);
    script.wait(2s).report([longest](const Frames&) { tell("back.frame", inMilliseconds(*longest)); });
    if (timed)
        measureMinimised(script);
}

/// The castle alone, as the scenes show it: from where the intro has ended.
void showCastle(Script& script) {
    script.until([] { return globalVars().gameNameAnimationStarted; }).wait(9s);
    auto began = std::make_shared<std::clock_t>();
    script.act([began] { *began = std::clock(); });
    recordScene(script, "castle");
    script.report([began](const Frames& frames) {
        tell("castle.processor",
             1000.0 * static_cast<double>(std::clock() - *began) / CLOCKS_PER_SEC / static_cast<double>(frames.size()));
    });
}

/// The end of a game by a player of long standing, in a run and a data folder of its own, so that a history this long
/// weighs on no other measure.
void endAtTheTable(Script& script) {
    script.until([] { return globalVars().gameNameAnimationStarted; }).wait(2s).act(enterTable).wait(3s);
    endGameOfLongStanding(script);
}

/// Whether a tap on the middle of what is shown of that name would reach it.
bool takesTap(std::string_view name) {
    const DisplayObject* found = findShown(runtime().stage(), name);
    return found && runtime().stage().hitTest(found->globalBounds().center()) == found;
}

/// Taps the door as soon as it takes a tap, which enters the table, and tells the longest frame in the time after and
/// the most work of the game's own in one, and in how many frames after the tap's the door's sound was first heard.
void tapDoor(Script& script, const std::string& name) {
    const std::filesystem::path door = *SoundController::getSoundByName(SoundController::DOOR);
    auto heard = std::make_shared<std::optional<int>>();
    script.until([] { return takesTap(Assets::DOOR_BUTTON); }).startRecording();
    tap(script, Assets::DOOR_BUTTON);
    script.until([door, heard, frames = 0, end = std::optional<Seconds>()]() mutable {
        if (!end)
            end = scheduler().now() + AFTER_TAP;
        if (!*heard && audio().playing(door))
            *heard = frames;
        ++frames;
        return scheduler().now() >= *end;
    });
    script.report([name, heard](const Frames& frames) {
        tell(name + ".frame", percentile(frames, 1, wholeFrame));
        tell(name + ".work", percentile(frames, 1, &Runtime::FrameCost::work));
        tell(name + ".sound", heard->value_or(-1));
    });
}

/// The door tapped at once: at start, as soon as the castle has risen and the door is live, and again on the way back
/// from the table, as soon as the cover has lifted from the castle.
void tapTheDoorAtOnce(Script& script) {
    tapDoor(script, "tap.start");
    script.wait(3s);
    goBackToCastle(script, std::make_shared<Seconds>());
    tapDoor(script, "tap.back");
}

void openRanking(Script& script) {
    script.until([] { return globalVars().gameNameAnimationStarted; }).wait(9s);
    script.act([] { MainUI::show(MainUI::RECORDS); }).wait(2s);
    script.startRecording().act([] { MainUI::show(MainUI::GLOBAL_SCOREBOARD); });
    script.until([] { return findIn<RankTable>(MainUI::instance())->list().count() > 0; }).wait(2s);
    script.report([](const Frames& frames) {
        tell("ranking.rows", findIn<RankTable>(MainUI::instance())->list().count());
        tell("ranking.frame", percentile(frames, 1, wholeFrame));
    });
}

/// As long as the chat server takes, with words of all lengths, as players write them.
std::string longChatLine(int number) {
    constexpr std::string_view WORDS =
        "Boo! The third ghost in the tower has grabbed the crown again, and nobody saw it coming ";
    std::string line = fmt::format("{:03} ", number);
    while (line.size() < CHAT_LINE_LENGTH)
        line += WORDS.substr(0, std::min(WORDS.size(), CHAT_LINE_LENGTH - line.size()));
    return line;
}

void hearInChat(int number) {
    multiplayer().dispatchEvent(MultiplayerEvent::CHAT_MESSAGE_RECEIVED, {"Bo", longChatLine(number)});
}

/// A room's chat of many long lines, open over a table of two people: scrolled by the wheel, which lays the lines out
/// again each time it comes to rest, and then given a line more every half second.
void openLongChat(Script& script) {
    script.until([] { return globalVars().gameNameAnimationStarted; }).wait(9s);
    script.act(enterTable).wait(3s).act([] {
        MainUI::instance().dispatchEvent(UIEvent::CONFIGURED, GameConfiguration{.players = 2, .hostPlayers = {"Bo"}});
        MainUI::hide();
        gameSettings().setGameMode(GameMode::HotseatOnline);
    });
    script.wait(2s).act([] {
        for (int line = 1; line <= CHAT_LINES; ++line)
            hearInChat(line);
        findIn<ChatScreen>(runtime().stage())->show();
    });
    script.wait(2s).startRecording();
    for (int turn = 0; turn < CHAT_WHEEL_TURNS; ++turn) {
        script.act([turn] {
            const ChatScreen& chat = *findIn<ChatScreen>(runtime().stage());
            const Point middle = chat.localToGlobal({chat.width() / 2, chat.height() / 2});
            runtime().stage().touches().turnWheel(middle, {0, turn % 2 == 0 ? -3.0 : 3.0});
        });
        script.wait(0.5s);
    }
    script.report(
        [](const Frames& frames) { tell("chat.frame", percentile(frames, 0.99, &Runtime::FrameCost::work)); });

    // The most that each line costs in the frames after it comes, in which the list also scrolls to it.
    auto lines = std::make_shared<Frames>();
    for (int line = 1; line <= ADDED_CHAT_LINES; ++line) {
        script.startRecording().act([line] { hearInChat(CHAT_LINES + line); }).wait(0.5s);
        script.report([lines](const Frames& frames) {
            lines->push_back(std::ranges::max(frames, {}, &Runtime::FrameCost::work));
        });
    }
    script.report([lines](const Frames&) { tell("chat.line", percentile(*lines, 0.5, &Runtime::FrameCost::work)); });
}

// On the virtual clock.
void runUntil(const std::function<bool()>& condition) {
    while (!condition())
        runtime().step();
}

void runFor(Seconds time) {
    runUntil([end = scheduler().now() + time] { return scheduler().now() >= end; });
}

/// Drawing once in every game and every results screen.
void playManyGames() {
    const auto runAndDraw = [](Seconds time) {
        runFor(time);
        runtime().screenshot();
    };
    runtime().launch();
    runAndDraw(12s);
    enterTable();
    runAndDraw(3s);
    for (int game = 1; game <= GAMES; ++game) {
        MainUI::hide();
        startGameOfSix(3);
        runAndDraw(3s);
        runUntil([] { return MainUI::activeScreenId() == MainUI::GAME_OVER; });
        runAndDraw(3s);
        if (game == WARM_UP_GAMES || game == GAMES)
            tell(fmt::format("games.{}", game), memory("VmRSS:"));
    }
    runtime().shutDown();
}

/// The scene of the table as the timed run plays it, but frame by frame: on the real clock a busy machine leaves out
/// other frames in every run, and the most calls would then differ from run to run.
void countTableCalls() {
    runtime().launch();
    runUntil([] { return globalVars().gameNameAnimationStarted; });
    runFor(9s);
    enterTable();
    runFor(3s);
    startGameOfSix(3);
    runFor(1s);
    int most = 0;
    for (const Seconds end = scheduler().now() + SCENE_TIME; scheduler().now() < end;) {
        runtime().step();
        most = std::max(most, runtime().countDrawCalls());
    }
    tell("table.calls", most);
    runtime().shutDown();
}

} // namespace

void makeRun(std::string_view run, SteadyClock::time_point processStart, const std::filesystem::path& dataDirectory) {
    const auto tellTime = [=] { tell("start", inMilliseconds(SteadyClock::now() - processStart)); };
    const bool virtualClock = run == "games" || run == "calls";
    const char* const otherContent = std::getenv("BENCHMARK_CONTENT");
    const std::filesystem::path contentDirectory = otherContent ? otherContent : HAUNTDASH_BAKED_DIR;
    // As the game's own program opens it.
    Runtime device({.mode = virtualClock ? RuntimeOptions::Mode::Virtual : RuntimeOptions::Mode::Desktop,
                    .title = "Hauntdash",
                    .icon = Hauntdash::icon(HAUNTDASH_BAKED_DIR),
                    .splash = Hauntdash::splash(HAUNTDASH_BAKED_DIR),
                    .windowSize = run == "small" ? SMALL_SCREEN : SCREEN,
                    .contentDirectory = contentDirectory,
                    .dataDirectory = dataDirectory,
                    .seed = 1});
    Script script;
    const Hauntdash game(run == "ranking" ? BuildSettings::fromEnvironment() : BuildSettings());
    if (!ProfileUtil::hasActiveProfile())
        AppsUtil::createProfile("Ann");

    if (run == "start") {
        InitializationProgress::once(InitializationEvent::REMOVE_BLACK_LOCK, &script, tellTime);
        script.until([] { return globalVars().gameNameAnimationStarted; });
    } else if (run == "scenes" || run == "small") {
        playScenes(script, run == "scenes");
    } else if (run == "castle") {
        showCastle(script);
    } else if (run == "ending") {
        endAtTheTable(script);
    } else if (run == "tap") {
        tapTheDoorAtOnce(script);
    } else if (run == "ranking") {
        openRanking(script);
    } else if (run == "chat") {
        openLongChat(script);
    }
    if (run == "games")
        playManyGames();
    else if (run == "calls")
        countTableCalls();
    else
        device.run();
    tell("peak", memory("VmHWM:"));
}

} // namespace hd
