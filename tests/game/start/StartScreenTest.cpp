/*
 * Plays the start screen from its intro to the table and back, at several screen sizes and with
 * different stored profiles. The tests move simulated time forward or wait for a named object, tap
 * what a player would tap, and then look at the stage, the active menu screen, the game mode or
 * the sounds played. The door, the chimneys and the signs are checked both for being reachable and
 * for where they lead. Further tests turn the screen in the middle of the intro, drop the GPU
 * context, and follow which pictures stay in memory when the view switches.
 */
#include "event/ContainerInitializationProgress.h"
#include "event/InitializationProgress.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "game/data/InitializationAtlases.h"
#include "game/data/SoundController.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/RateItPopup.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "support/game/GameFixture.h"
#include "views/game_view/Players.h"
#include "views/game_view/SettingsContainer.h"
#include "views/start_screen_animation/CastleAnimation.h"
#include "views/start_screen_animation/EnterGameButtons.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class StartScreenTest : public GameFixture {
protected:
    /// The entries that a finger can reach.
    std::vector<std::string> entries() {
        // An entry counts only if a hit test at the centre of its area finds that same area, so
        // one that lies under something else is left out. Without the layer of buttons the list is
        // empty.
        std::vector<std::string> names;
        if (const auto* layer = device.find<EnterGameButtons>())
            for (const DisplayObject* area : layer->children())
                if (device.stage().hitTest(area->globalBounds().center()) == area)
                    names.push_back(area->name());
        return names;
    }

    // Returns right after Enter, because what follows differs: some callers wait for a view
    // switch, others for the menus to close.
    void createProfile(std::string_view typed) {
        waitForScreen(MainUI::PROFILE);
        device.tap("profileName");
        device.type(typed);
        device.pressKey(Key::Enter);
    }

    // Sends the event directly, so a test can leave the table without going through its menus.
    void returnToCastle() {
        ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::RETURN_TO_START_SCREEN);
        waitForViewSwitch();
    }

    // The castle is as wide as the bigger side, so on a tall stage it reaches past both edges.
    // With a stage 720 wide and a bigger side of 1280, it runs from -280 to 1000.
    void expectCastleInPlace() {
        const Rect castle = device.find<CastleAnimation>()->globalBounds();
        EXPECT_NEAR(castle.center().x, GameSettings::stageWidth() / 2, 1);
        EXPECT_NEAR(castle.bottom(), GameSettings::stageHeight(), 1);
        EXPECT_NEAR(castle.width, GameSettings::getBiggerSide(), 1);
    }

    // The signs must lie wholly on the stage, though the castle behind them need not.
    void expectSignsOnStage() {
        const Rect stage = Rect::of(device.stage().stageSize());
        for (const auto sign : {Assets::SOLO_BUTTON, Assets::MULTI_BUTTON, Assets::VSWORLD_BUTTON})
            EXPECT_TRUE(stage.contains(device.get(sign).globalBounds())) << sign;
    }
};

TEST_F(StartScreenTest, LeadsANewPlayerThroughTheDoorAndRemembersThem) {
    launch();
    // At 2.9 seconds the title is still up. The next step brings the time to 6.2 seconds, when the
    // castle has to be in place.
    device.advance(2.9s);
    EXPECT_TRUE(device.find("title"));
    EXPECT_TRUE(device.find("sound"));
    EXPECT_FALSE(device.find("skip"));
    EXPECT_FALSE(device.find("castle"));
    EXPECT_NE(device.music(), "");

    device.advance(3.3s);
    EXPECT_FALSE(device.find("title"));
    EXPECT_FALSE(device.find("sound"));
    expectCastleInPlace();
    // A newcomer can reach the door alone until the lesson is finished or they say that they have
    // played before.
    EXPECT_THAT(entries(), ElementsAre(Assets::DOOR_BUTTON));
    EXPECT_TRUE(device.find(localize("tip.first_enter")));
    EXPECT_TRUE(device.find(localize("tip.playedBefore")));
    EXPECT_FALSE(device.find(Assets::MULTI_BUTTON));

    device.tap(Assets::ENTER_BUTTON);
    // The space and the exclamation mark are not accepted in a name, so the player is called
    // AnnLee.
    createProfile("Ann Lee!");
    waitForViewSwitch();
    EXPECT_TRUE(gameSettings().isTableActive());
    EXPECT_TRUE(GameViewController::isInteractiveTutorialStarted());
    EXPECT_EQ(player().name, "AnnLee");

    // What was stored outlives the relaunch: the name, the other seat's player type and the sound
    // setting are read back.
    relaunch();
    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "AnnLee");
    EXPECT_EQ(ProfileUtil::getActiveProfileSettings()["players"].at(1)["type"], "ai1");
    EXPECT_TRUE(SoundController::soundEnabled());
    EXPECT_NE(device.music(), "");
    // The tutorial was left unfinished, so the door still leads there, now without asking for a name.
    device.advance(6.2s);
    EXPECT_FALSE(device.find("skip"));
    EXPECT_TRUE(device.find("playedBefore"));
    EXPECT_THAT(entries(), ElementsAre(Assets::DOOR_BUTTON));
}

TEST_F(StartScreenTest, TheHomeButtonOpensAllEntriesAndIntroducesThemOnce) {
    launch();
    device.tap(waitFor("playedBefore"));
    waitFor(localize("tip.vsWorld"), 2s);
    EXPECT_TRUE(device.find(localize("tip.solo")));
    EXPECT_FALSE(device.find("playedBefore"));
    EXPECT_EQ(entries().size(), 3);
    expectSignsOnStage();

    // After "playedBefore" the door leads to a survival game instead of the tutorial.
    device.tap(*entry(Assets::DOOR_BUTTON));
    createProfile("Bo");
    waitForViewSwitch();
    EXPECT_EQ(gameSettings().gameMode(), GameMode::Survival);
    EXPECT_FALSE(GameViewController::isInteractiveTutorialStarted());
    EXPECT_EQ(player().name, "Bo");

    returnToCastle();
    // The tips came within two seconds the first time, so the same wait shows that they are not
    // repeated.
    device.advance(2s);
    EXPECT_FALSE(device.find(localize("tip.vsWorld")));
}

TEST_F(StartScreenTest, TipsDoNotCoverEachOtherOnATallScreen) {
    const auto expectApart = [this] {
        device.advanceFrames();
        const auto tips = device.findAll<Callout>();
        ASSERT_EQ(tips.size(), 3);
        // The index wraps around, which compares the pairs 0 and 1, 1 and 2, and 2 and 0. An
        // overlap is measured by its smaller side, so tips that merely touch still pass.
        for (std::size_t index = 0; index < 3; ++index) {
            const Rect shared = tips[index]->bounds().intersection(tips[(index + 1) % 3]->bounds());
            EXPECT_LT(std::min(shared.width, shared.height), 1);
        }
    };
    useScreen({720, 1280});
    launch();
    waitFor("playedBefore");
    expectApart();
    device.tap("playedBefore");
    waitFor(localize("tip.vsWorld"));
    expectApart();
}

// The screen that the chimney leads to has to wait while the profile is being made, and then open
// by itself.
TEST_F(StartScreenTest, AChimneyAsksForAProfileBeforeItsScreen) {
    launch();
    device.tap(waitFor("playedBefore"));
    device.tap(*entry(Assets::CHIMNAY_BUTTON));
    createProfile("Bo");
    waitForViewSwitch();
    EXPECT_EQ(MainUI::activeScreenId(), MainUI::MULTIPLAYER);
}

TEST_F(StartScreenTest, BackLeavesTheProfileScreenOfAFirstVisitAndWhatWaitedForIt) {
    // Back has to close the profile screen without a profile being made. The wait matters because
    // the next taps are meant for the castle below.
    const auto leaveByBack = [this] {
        waitForScreen(MainUI::PROFILE);
        device.pressKey(Key::Back);
        waitUntil("the menus to close", [] { return !MainUI::instance().visible(); });
    };
    launch();
    device.tap(waitFor("settings"));
    leaveByBack();
    EXPECT_FALSE(device.quitRequested());

    device.tap(waitFor("playedBefore"));
    device.tap(*entry(Assets::CHIMNAY_BUTTON));
    leaveByBack();
    // The corner menu may already be open at this point, and a tap would then close it, so it is
    // tapped only when closed.
    if (!SettingsContainer::isOpen()) {
        device.tap("settings");
        device.advance(1s);
    }
    device.tap("profile");
    createProfile("Bo");
    waitUntil("the menus to close", [] { return !MainUI::instance().visible(); });
    // Leaves time for the multiplayer screen to appear. Leaving by Back must have dropped it, even
    // though a profile exists now.
    device.advance(3s);
    EXPECT_FALSE(MainUI::instance().visible()) << "the chimney's screen no longer waits";
    EXPECT_FALSE(gameSettings().isTableActive());
}

TEST(FirstVisitTest, BackFromTheProfileScreenHoldsForTheCornerMenu) {
    // Both a wide and a tall screen get a game of their own, so the visit is a first one in either
    // case.
    for (const Size screen : {Size{1280, 800}, Size{720, 1280}}) {
        GameDriver game;
        game.useScreen(screen);
        game.launch();
        game.device.tap(game.waitFor("settings"));
        game.waitForScreen(MainUI::PROFILE);
        game.device.pressKey(Key::Back);
        game.waitUntil("the menus to close", [] { return !MainUI::instance().visible(); });
        // After two taps, a second apart, the menu must be open and the profile screen must not
        // have come back. Only the menu's own profile button brings it up.
        for (int turn = 0; turn < 2; ++turn) {
            game.device.tap("settings");
            game.device.advance(1s);
        }
        EXPECT_TRUE(SettingsContainer::isOpen());
        EXPECT_FALSE(MainUI::instance().visible()) << "the menu opens without the profile screen at " << screen.height;

        game.device.tap("profile");
        game.waitForScreen(MainUI::PROFILE);
    }
}

TEST_F(StartScreenTest, TheOpenCornerMenuLeavesTheDoorsSignFree) {
    launchToCastle();
    openCornerMenu();
    // The menu stays open through the turns, so its place is checked after a resize as well as on
    // a fresh layout.
    for (const Size screen : {Size{1280, 800}, Size{720, 1280}, Size{1280, 720}}) {
        device.resize(screen);
        device.advance(1s);
        const DisplayObject& sign = device.get(Assets::SOLO_BUTTON);
        // Probes the middle line of the sign near both ends and at its centre. For a sign 200 wide
        // that starts at 100, the points are 120, 200 and 280.
        for (const double along : {0.1, 0.5, 0.9}) {
            const Rect bounds = sign.globalBounds();
            const Point point{bounds.x + along * bounds.width, bounds.center().y};
            EXPECT_EQ(device.stage().hitTest(point), &sign) << screen.width << "x" << screen.height << " at " << along;
        }
    }
}

TEST_F(StartScreenTest, ANewcomerTypesTheirNameWithoutLookingForTheField) {
    launch();
    device.tap(waitFor("playedBefore"));
    device.tap(*entry(Assets::CHIMNAY_BUTTON));
    waitForScreen(MainUI::PROFILE);
    // The field is not tapped first, so it must already take the keys when the screen opens.
    device.type("Cy");
    device.pressKey(Key::Enter);
    waitForViewSwitch();
    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "Cy");
}

TEST_F(StartScreenTest, EachSignLeadsToItsGame) {
    // An empty screen name means that no menu screen is active, as a survival game starts right at
    // the table.
    const std::tuple<std::string_view, GameMode, std::string_view> cases[] = {
        {Assets::SOLO_BUTTON, GameMode::Survival, ""},
        {Assets::MULTI_BUTTON, GameMode::Hotseat, MainUI::MULTIPLAYER},
        {Assets::VSWORLD_BUTTON, GameMode::VsWorld, MainUI::VSWORLD}};
    for (const auto& [sign, mode, screen] : cases) {
        device.restart();
        launchToCastle();
        device.tap(sign);
        waitForViewSwitch();
        EXPECT_EQ(gameSettings().gameMode(), mode);
        EXPECT_EQ(MainUI::activeScreenId(), screen);
    }
}

TEST_F(StartScreenTest, ALessonLeftBeforeItsEndIsOfferedAgainUntilItIsFinished) {
    // Goes through the door and tells whether that started the tutorial. The pause before the tap
    // gives the castle time to settle after a view switch.
    const auto takeTheDoor = [this] {
        device.advance(3s);
        device.tap(*entry(Assets::DOOR_BUTTON));
        waitForViewSwitch();
        return GameViewController::isInteractiveTutorialStarted();
    };
    // At its first card.
    const auto leave = [this] {
        go();
        device.pressKey(Key::Back);
        device.tap(localize("game.popup.yes"));
        waitForViewSwitch();
    };
    enterTutorial();
    leave();
    EXPECT_TRUE(takeTheDoor()) << "in the same run";
    leave();

    relaunch();
    waitFor("playedBefore");
    EXPECT_FALSE(device.find("skip"));
    EXPECT_TRUE(takeTheDoor()) << "in the next run, with the profile made in the first";
    EXPECT_EQ(MainUI::activeScreenId(), "");
    go();
    // Six right grabs bring the lesson to its end. Closing its last message then leads on to a
    // survival game.
    for (int grab = 0; grab < 6; ++grab) {
        grabRight();
        device.advance(2s);
    }
    device.tap(waitFor(localize("settings.close")));
    waitForViewSwitch();
    EXPECT_EQ(gameSettings().gameMode(), GameMode::Survival);

    relaunch();
    // The skip button was missing while the lesson was unfinished, and now it is there.
    EXPECT_TRUE(device.find("skip"));
    // The entry is null until it can be reached, so the wait ends when the door is ready to be
    // tapped.
    waitUntil("the castle", [this] { return entry(Assets::DOOR_BUTTON) != nullptr; });
    EXPECT_FALSE(takeTheDoor()) << "once it is finished";
    EXPECT_EQ(gameSettings().gameMode(), GameMode::Survival);
}

TEST_F(StartScreenTest, ANewcomerWhoHasPlayedBeforeIsNotTaught) {
    enterTutorial();
    go();
    device.pressKey(Key::Back);
    device.tap(localize("game.popup.yes"));
    waitForViewSwitch();
    relaunch();
    // The lesson was begun and left in the first run. Saying "playedBefore" in the next run has to
    // outweigh that and lead to survival.
    device.tap(waitFor("playedBefore"));
    device.advance(3s);
    device.tap(*entry(Assets::DOOR_BUTTON));
    waitForViewSwitch();
    EXPECT_FALSE(GameViewController::isInteractiveTutorialStarted());
    EXPECT_EQ(gameSettings().gameMode(), GameMode::Survival);
}

TEST_F(StartScreenTest, TheVsWorldTableSeatsThePlayerAloneWhileItConnects) {
    launchToCastle();
    // A local game with Bea comes first, so that seats left over from it would show up in the
    // list.
    enterLocalGame({"Bea"}, {1});
    returnToCastle();
    device.tap(Assets::VSWORLD_BUTTON);
    waitForViewSwitch();
    waitForScreen(MainUI::VSWORLD);
    std::vector<std::string> seated;
    // The seats are read from the table's visual objects, so this checks who is drawn there and
    // not just what is stored.
    for (const Weak<Player>& seat : globalVars().players->visualObjects())
        seated.push_back(seat->data()->name);
    EXPECT_THAT(seated, ElementsAre("Ann"));
}

TEST_F(StartScreenTest, SkippingResumesTheLastKindOfGame) {
    // The second value is the object to tap, as the title works for skipping as well as the
    // button. The last mode cannot be parsed, and the game then falls back to the tutorial.
    const std::tuple<const char*, const char*, std::string_view> cases[] = {{"Survival", "skip", ""},
                                                                            {"Hotseat", "title", MainUI::MULTIPLAYER},
                                                                            {"vs_world", "skip", MainUI::VSWORLD},
                                                                            {"nonsense", "skip", ""}};
    for (const auto& [lastPlayed, target, screen] : cases) {
        SCOPED_TRACE(lastPlayed);
        device.restart();
        storeProfile("Ann", Value::map({{"lastPlayedMode", lastPlayed}}));
        launch();
        int rises = 0;
        // Declared after the counter and inside the loop, so the listener's scope ends before the
        // counter it writes, and a case counts only its own events.
        Scope watch;
        InitializationProgress::addEventListener(InitializationEvent::START_MOVE_UP, &watch, [&] { ++rises; });
        device.advance(1s);
        // A touch on the bare sky must not skip the intro, so the title has to be there still.
        device.tap(Point{600, 10});
        ASSERT_TRUE(device.find("title"));
        device.tap(target);
        waitForViewSwitch();
        device.advance(2s);

        const auto mode = parseGameMode(lastPlayed);
        EXPECT_EQ(GameViewController::isInteractiveTutorialStarted(), !mode);
        // For "nonsense" the parser gives no value, so the mode expected beside the tutorial is
        // Hotseat.
        EXPECT_EQ(gameSettings().gameMode(), mode.value_or(GameMode::Hotseat));
        EXPECT_EQ(MainUI::activeScreenId(), screen);
        // Skipping must start the rise once. A second start, from the intro's own timing, would be
        // counted during the two extra seconds.
        EXPECT_EQ(rises, 1);
    }
}

TEST_F(StartScreenTest, AsksForARatingFromTheSecondRunOn) {
    build.googlePlayAppId = "test.hauntdash";
    device.options().facts.manufacturer = "Android";
    storeProfile();
    // The popup stays away in the first run and comes in the second, within the same seven
    // seconds.
    for (const bool asked : {false, true}) {
        relaunch();
        device.advance(7s);
        EXPECT_EQ(device.find<RateItPopup>() != nullptr, asked);
    }
}

TEST_F(StartScreenTest, TheGhostGoesRoundItsSpotsWithThunder) {
    launch();
    // Cleared so that the number of sounds can stand for the number of places already noted.
    device.soundsPlayed().clear();
    std::vector<double> places;
    while (places.size() < 4) {
        // With two places noted, this waits for a third sound and then reads where the ghost is,
        // so a place belongs to the thunder at the same index.
        waitUntil("thunder", [&] { return device.soundsPlayed().size() > places.size(); });
        places.push_back(device.get("stormGhost").globalBounds().x);
    }
    // The round has three spots: the fourth thunder repeats the first sound, and the ghost is back
    // at exactly the first place.
    EXPECT_THAT(device.soundsPlayed(), ElementsAre("thunder_3", "thunder_2", "thunder_1", "thunder_3"));
    EXPECT_GT(places[0], places[1]);
    EXPECT_NEAR(places[2], 0, 0.01);
    EXPECT_EQ(places[3], places[0]);
}

TEST_F(StartScreenTest, TheFaintTitleFlashesInTheSkyClearOfTheSigns) {
    storeProfile();
    // Counts the thunder alone, as other sounds may be played in between.
    const auto thunders = [this] {
        return std::ranges::count_if(device.soundsPlayed(),
                                     [](const std::string& sound) { return sound.starts_with("thunder"); });
    };
    for (const Size screen : {Size{1280, 720}, {1280, 800}, {1024, 768}, {720, 1280}}) {
        useScreen(screen);
        launchToCastle();
        // The list may already hold thunder, so flashes are counted from here. With 4 in it, the
        // three waits end at 5, 6 and 7.
        const auto before = thunders();
        for (int flash = 1; flash <= 3; ++flash) {
            waitUntil("thunder", [&] { return thunders() >= before + flash; });
            const Rect title = device.get("faintTitle").globalBounds();
            const std::string where = fmt::format("{}x{}, flash {}", screen.width, screen.height, flash);
            // The title is checked at three flashes in a row, since it may show up at a different
            // place when it flashes again.
            EXPECT_TRUE(Rect::of(screen).contains(title)) << where;
            for (const auto sign : {Assets::SOLO_BUTTON, Assets::MULTI_BUTTON, Assets::VSWORLD_BUTTON})
                EXPECT_FALSE(title.intersects(device.get(sign).globalBounds())) << sign << " at " << where;
        }
    }
}

TEST_F(StartScreenTest, SurvivesATurnAtAnyMomentOfTheIntro) {
    storeProfile();
    useScreen({1280, 720});
    launch();
    // The turns come about 1.3, 2.6, 3.9 and 5.2 seconds into the intro, and the last one leaves
    // the screen tall.
    const Size turns[] = {{720, 1280}, {1280, 960}, {1280, 720}, {720, 1280}};
    for (const Size size : turns) {
        device.advance(1.3s);
        device.resize(size);
        device.advanceFrames();
        const Rect title = device.get("title").globalBounds();
        // The title is laid out anew after a turn: 576 wide on a screen of 720, and 1024 on one of
        // 1280.
        EXPECT_NEAR(title.width, 0.8 * size.width, 1);
        EXPECT_NEAR(title.center().x, size.width / 2, 1);
        // The clouds must cover the whole stage, or a bare edge would show after the turn.
        EXPECT_TRUE(device.get(Assets::BACK_CLOUDS_2).globalBounds().contains(Rect::of(size)));
    }
    device.advance(2s);
    expectCastleInPlace();
    expectSignsOnStage();
    // The tall layout uses the second of these two pictures, and the other must be gone from the
    // stage.
    EXPECT_TRUE(device.find(Assets::FLUGER_2));
    EXPECT_FALSE(device.find(Assets::FLUGER));

    // One more turn comes after the intro, as a castle at rest has to follow the new size too.
    device.resize({1280, 720});
    device.advance(1s);
    expectCastleInPlace();
    expectSignsOnStage();
}

TEST_F(StartScreenTest, LooksTheSameAfterALostGpuContext) {
    launchToCastle();
    // The frame that puts a packed picture on the GPU draws it whole, as only then are its clear parts known, and the
    // frames after draw its parts alone, which may filter a pixel here and there a step or two otherwise.
    device.screenshot();
    const Bitmap before = device.screenshot();
    device.loseGpuContext();
    // The pixels must be equal without any tolerance, so a picture that failed to return to the
    // GPU would show up here.
    EXPECT_TRUE(std::ranges::equal(before.pixels(), device.screenshot().pixels()));
}

TEST_F(StartScreenTest, ComesBackFromTheTableWithEitherTextureSet) {
    // The smaller screen has to pick the 1024 textures and the larger one the 2048 set, which
    // changes what stays loaded at the table.
    for (const auto& [screen, textureSet] : {std::pair(Size{1024, 768}, 1024), {{2048, 1152}, 2048}}) {
        useScreen(screen);
        launchToCastle();
        ASSERT_EQ(InitializationAtlases::atlasesType(), textureSet);
        // A spot on the castle, given in its own coordinates and scaled to the texture set. Its
        // stage position is worked out once, so the same screen pixel is compared before and after
        // the visit to the table.
        const Point onWall = device.find<CastleAnimation>()->localToGlobal(Point{780, 700} * baseScale());
        const auto wall = [&] { return device.pixelAt(static_cast<int>(onWall.x), static_cast<int>(onWall.y)); };
        const Rgb before = wall();

        device.tap(*entry(Assets::DOOR_BUTTON));
        waitForViewSwitch();
        // The castle's texture stays loaded during the game only with the larger set. With the
        // smaller one it has to be loaded again on the way back.
        EXPECT_EQ(Assets::isTextureLoaded(Assets::CASTLE_LAYER1), textureSet == 2048);
        // Pixels that are held call back at once; others are not read here.
        const auto held = [](Assets::Name atlas) {
            // The callback writes a local flag, so the request is tied to a scope that ends with
            // this call. The flag is read at once and stays false if the pixels have to be loaded
            // first.
            const Scope asking;
            bool there = false;
            Assets::reloadToCache(asking, atlas, [&] { there = true; });
            return there;
        };
        // A figure from the table stands for the table's pixels, and the door's picture for those
        // of the start screen.
        const Assets::Name figure = Assets::getAtlassNameBySearch("ghostIdle");
        EXPECT_FALSE(held(Assets::getAtlassNameByTextur(Assets::DOOR_BUTTON)))
            << "the start screen's pixels are not kept while the table is shown";
        EXPECT_TRUE(held(figure));
        returnToCastle();
        // The wall has to look exactly as before, whichever way its texture came back.
        EXPECT_EQ(wall(), before);
        EXPECT_FALSE(held(figure)) << "the table's pixels are freed before the start screen's are read again";
        // A second trip through the door checks that the pixels can be freed and read again more
        // than once.
        device.tap(*entry(Assets::DOOR_BUTTON));
        waitForViewSwitch();
        EXPECT_TRUE(held(figure)) << "they are back before the cover lifts";
        returnToCastle();
        device.advance(1s);
        expectCastleInPlace();
        expectSignsOnStage();
        EXPECT_TRUE(device.get(Assets::BACK_CLOUDS_2).globalBounds().contains(Rect::of(screen)));
        // After the return the three areas must be reachable again, but their order in the layer
        // does not matter.
        EXPECT_THAT(entries(),
                    UnorderedElementsAre(Assets::DOOR_BUTTON, Assets::CHIMNAY_BUTTON, Assets::VS_WORLD_BUTTON));
        EXPECT_FALSE(device.find("title"));
    }
}

} // namespace
} // namespace hd
