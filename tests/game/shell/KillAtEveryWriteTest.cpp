#include "game/GameViewController.h"
#include "game/data/GameConfiguration.h"
#include "game/data/GameRun.h"
#include "game/multiplayer/ProfileTransfer.h"
#include "game/ui/MainUI.h"
#include "game/utils/Encoder.h"
#include "game/utils/ProfileUtil.h"
#include "platform/core/ValueFolder.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/ResourceManager.h"
#include "support/game/GameFixture.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

/// Something that a player does, which the store must keep whole, whenever the game is ended.
struct Deed {
    /// From a new device to the moment before the player's move.
    std::function<void(GameDriver&)> before;
    /// The move that does it.
    std::function<void(GameDriver&)> act;
    /// Whether the game shows it as done.
    std::function<bool(GameDriver&)> shownDone;
    /// Each thing that it leaves on the disk, true once it is there.
    std::function<std::vector<bool>(const ValueFolder&)> parts;
    /// Its outcome is decided: from then on a crash must not take it. Unless given, the move decides it.
    std::function<bool()> decided = [] { return true; };
};

/// The game is ended after the first step of the deed's writes, then after the second, and so on, as a crash would end
/// it, and launched again on what is on the disk: each time it must find all of the deed or none of it, and all of it
/// once it was shown as done, or a moment after it was decided.
class KillAtEveryWrite : public testing::Test {
protected:
    ~KillAtEveryWrite() override { DiskSteps::revive(); }

    void check(const Deed& deed) {
        const int steps = countSteps(deed);
        ASSERT_GT(steps, 0) << "the deed is never stored";
        for (int step = 1; step <= steps; ++step)
            endAndRelaunch(deed, step, std::nullopt);
        endAndRelaunch(deed, std::nullopt, AFTER_DECISION);
    }

private:
    /// A player's patience with a move that shows as done: the results, or a closing menu.
    static constexpr Seconds AFTER_DECISION = 0.25s;
    static constexpr Seconds LONGEST = 8s;

    static int countSteps(const Deed& deed) {
        GameDriver game;
        deed.before(game);
        DiskSteps::endAfter(0);
        deed.act(game);
        game.waitUntil(
            "the deed to show as done", [&] { return deed.shownDone(game); }, LONGEST);
        game.device.advance(1s);
        const int steps = DiskSteps::taken();
        DiskSteps::revive();
        EXPECT_THAT(deed.parts(ValueFolder(game.device.dataDirectory())), testing::Each(true)) << "without a crash";
        return steps;
    }

    /// Ends the disk's life after so many steps of writing, or at a moment after the deed is decided.
    static void endAndRelaunch(const Deed& deed, std::optional<int> step, std::optional<Seconds> afterDecision) {
        GameDriver game;
        deed.before(game);
        if (step)
            DiskSteps::endAfter(*step);
        deed.act(game);
        bool shown = false;
        std::optional<Milliseconds> decidedAt;
        const Milliseconds began = scheduler().now();
        while (!DiskSteps::ended() && scheduler().now() - began < LONGEST) {
            shown = deed.shownDone(game);
            if (!decidedAt && deed.decided())
                decidedAt = scheduler().now();
            if (afterDecision && decidedAt && scheduler().now() - *decidedAt >= *afterDecision) {
                DiskSteps::end();
                break;
            }
            game.device.advanceFrames();
        }
        const std::string when = step ? fmt::format("after step {} of the writes", *step)
                                      : fmt::format("{} s after it was decided", afterDecision->count());
        ASSERT_TRUE(DiskSteps::ended()) << "ended " << when;

        game.device.restart();
        DiskSteps::revive();
        game.launch();
        const std::vector<bool> parts = deed.parts(ValueFolder(game.device.dataDirectory()));
        EXPECT_THAT(parts, testing::Each(parts.front())) << "all or nothing, " << when;
        if (shown || afterDecision)
            EXPECT_THAT(parts, testing::Each(true)) << "shown as done, or decided, " << when;
    }
};

Value profile(const ValueFolder& disk, const std::string& name = "Ann") {
    return disk.read("profiles")[name];
}

bool resultsShown() {
    return MainUI::instance().visible() && MainUI::activeScreenId() == MainUI::GAME_OVER;
}

/// The game's record on the board of its mode, in the upload queue, and in the profile's statistics and achievements.
std::vector<bool> gameParts(const ValueFolder& disk, std::string_view mode, std::optional<std::string> achievement) {
    std::vector<bool> parts{disk.read(fmt::format("board_{}", mode))["localScoreboard"].size() > 0,
                            disk.read("gamesToSend").size() == 1,
                            profile(disk)["statistics"][mode]["gamesCnt"] == Value(1)};
    if (achievement)
        parts.push_back(profile(disk)["achivements"][*achievement] == Value("unlocked"));
    return parts;
}

void toTheOffer(GameDriver& game, int lives) {
    game.storeProfile();
    ValueFolder(game.device.dataDirectory()).write("lives", lives);
    game.launchToCastle();
    game.enterSurvival();
    game.go();
    game.grabRight();
    game.grabWrong();
    game.waitFor(localize("save_me"));
    game.device.advance(1s);
}

TEST_F(KillAtEveryWrite, TheEndOfASurvivalGame) {
    check({.before = [](GameDriver& game) { toTheOffer(game, 0); },
           .act = [](GameDriver& game) { game.device.pressKey(Key::Back); },
           .shownDone = [](GameDriver&) { return resultsShown(); },
           .parts = [](const ValueFolder& disk) { return gameParts(disk, "Survival", {}); }});
}

TEST_F(KillAtEveryWrite, TheLastGrabOfAGameOfTwoPeopleAndTwoComputers) {
    check({.before =
               [](GameDriver& game) {
                   game.storeProfile("Ann", Value::map({{"cardNumber", 1}}));
                   game.launchToCastle();
                   game.enterLocalGame({"Bo"}, {1, 2});
                   game.go();
               },
           .act = [](GameDriver& game) { game.grab(GameDriver::rightFigure()); },
           .shownDone = [](GameDriver&) { return resultsShown(); },
           .parts = [](const ValueFolder& disk) { return gameParts(disk, "Hotseat", "first_win"); }});
}

TEST_F(KillAtEveryWrite, TheEndOfARoundAgainstTheWorld) {
    check({.before =
               [](GameDriver& game) {
                   game.launchToCastle();
                   game.enterSurvival();
                   std::vector<CardData> cards;
                   for (int card = 0; card < 20; ++card)
                       cards.push_back(CardData::getRandomCard(rng(), card % 2 == 0));
                   MainUI::instance().dispatchEvent(
                       UIEvent::CONFIGURED,
                       {.gameMode = GameMode::VsWorld, .cards = cards, .gameTime = 3s, .elapsedTime = 0s});
                   MainUI::hide();
                   game.waitForCard();
               },
           .act = [](GameDriver& game) { game.grabRight(); },
           .shownDone = [](GameDriver&) { return MainUI::activeScreenId() == MainUI::VSWORLD; },
           .parts = [](const ValueFolder& disk) { return gameParts(disk, "vs_world", {}); },
           .decided = [] { return !GameRun::running(); }});
}

TEST_F(KillAtEveryWrite, AContinue) {
    check({.before = [](GameDriver& game) { toTheOffer(game, 2); },
           .act = [](GameDriver& game) { game.device.tap(localize("save_me")); },
           .shownDone = [](GameDriver&) { return GameRun::running() && GameViewController::instance().isRoundOpen(); },
           .parts = [](const ValueFolder& disk) { return std::vector{disk.read("lives") == Value(1)}; }});
}

TEST_F(KillAtEveryWrite, OptionsChangedAndClosed) {
    check(
        {.before =
             [](GameDriver& game) {
                 game.launchToCastle();
                 game.openCornerMenu();
                 game.device.tap("options");
                 game.waitForScreen(MainUI::OPTIONS);
                 for (int step = 0; step < 2; ++step)
                     game.device.tap(*dynamic_cast<NumericStepper&>(game.device.get("countdown"))
                                          .childByName(NumericStepper::INCREMENT));
             },
         .act = [](GameDriver& game) { game.device.tap("close_button"); },
         .shownDone = [](GameDriver&) { return !MainUI::instance().visible(); },
         .parts =
             [](const ValueFolder& disk) { return std::vector{profile(disk)["settings"]["countdown"] == Value(3)}; }});
}

/// A move made through the profiles, which shows as done when its screen has slid away.
Deed throughProfiles(std::function<void()> act, std::function<std::vector<bool>(const ValueFolder&)> parts) {
    auto since = std::make_shared<Milliseconds>();
    return {.before = [](GameDriver& game) { game.launchToCastle(); },
            .act =
                [since, act = std::move(act)](GameDriver&) {
                    act();
                    *since = scheduler().now();
                },
            .shownDone = [since](GameDriver&) { return scheduler().now() - *since >= 500ms; },
            .parts = std::move(parts)};
}

TEST_F(KillAtEveryWrite, ARename) {
    check(throughProfiles([] { ASSERT_TRUE(ProfileUtil::changeActiveProfileName("Anna")); },
                          [](const ValueFolder& disk) {
                              const Value all = disk.read("profiles");
                              return std::vector{all.contains("Anna"), !all.contains("Ann")};
                          }));
}

TEST_F(KillAtEveryWrite, AnImport) {
    const Value document = Value::map({{"userName", Encoder::encode("Cy")},
                                       {"settings", Value::map({{"countdown", 4}})},
                                       {"statistics", Value::map({{"gamesCnt", 7}})},
                                       {"achievements", Value::map({{"first_win", "unlocked"}})}});
    check(throughProfiles(
        [document] { ASSERT_TRUE(ProfileTransfer::import(document, "0b3c2d1e-0000-4000-8000-00000000000c")); },
        [](const ValueFolder& disk) {
            const Value cy = profile(disk, "Cy");
            return std::vector{cy["isActive"] == Value(true), !profile(disk)["isActive"].asBool().value_or(false),
                               cy["statistics"]["gamesCnt"] == Value(7),
                               cy["achivements"]["first_win"] == Value("unlocked"),
                               cy["settings"]["onlineId"].asString().has_value()};
        }));
}

TEST_F(KillAtEveryWrite, TheTutorialsEnd) {
    check({.before =
               [](GameDriver& game) {
                   game.enterTutorial("Ann");
                   game.go();
                   for (int grab = 0; grab < 5; ++grab)
                       game.grabRight();
                   game.waitForCard();
               },
           .act = [](GameDriver& game) { game.grab(GameDriver::rightFigure()); },
           .shownDone = [](GameDriver& game) { return game.device.find(localize("tutorial.end")) != nullptr; },
           .parts =
               [](const ValueFolder& disk) {
                   return std::vector{profile(disk)["achivements"]["complete_tutorial"] == Value("unlocked")};
               }});
}

} // namespace
} // namespace hd
