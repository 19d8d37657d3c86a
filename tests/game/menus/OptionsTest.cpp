#include "game/GlobalVars.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "game/menus/MenuFixture.h"
#include "game/ui/screens/OptionsScreen.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

using Options = MenuFixture;
using enum OptionsScreen::Setting;

std::vector<OptionsScreen::Setting> usable() {
    std::vector settings{TapSwipe, CardsNumber, FlipCard, Countdown, WithKnockout, BabyMode};
    std::erase_if(settings, std::not_fn(OptionsScreen::isSettingAvailable));
    return settings;
}

TEST_F(Options, SurviveARestartAndShapeTheNextGame) {
    launchToCastle();
    openFromCorner("options", MainUI::OPTIONS);
    EXPECT_FALSE(device.find("Some options are locked in this game."));
    device.tap("Swipe");
    device.tap("withKnockout");
    step("cardsNumber", NumericStepper::DECREMENT, 2);
    step("countdown", NumericStepper::DECREMENT);
    closeMenu();

    device.restart();
    launchToCastle();
    EXPECT_TRUE(gameSettings().isSwipeEnabled);
    EXPECT_FALSE(gameSettings().errorsAllowed);
    EXPECT_EQ(gameSettings().backCounterTimerCount, 0);

    enterLocalGame({}, {1});
    go();
    while (waitForCard())
        grab(rightFigure());
    EXPECT_EQ(GameRun::instance().givenCards().size(), 10U);
}

TEST_F(Options, EasyCardsHalveTheDeckAndTurningByHandLocksTheCountdown) {
    storeProfile("Ann", Value::map({{"cardNumber", 80}}));
    launchToCastle();
    openFromCorner("options", MainUI::OPTIONS);
    const Value stored = ProfileUtil::getActiveProfileSettings();

    device.tap("babyMode");
    EXPECT_EQ(stored["cardNumber"], 60);
    step("cardsNumber", NumericStepper::DECREMENT, 2);
    EXPECT_EQ(gameSettings().maxCardsShown, 50);
    device.tap("babyMode");
    step("cardsNumber", NumericStepper::INCREMENT, 2);
    EXPECT_EQ(stored["cardNumber"], 70);

    device.tap("By hand");
    step("countdown", NumericStepper::INCREMENT);
    EXPECT_EQ(stored["countdown"], 1);
    device.tap("Countdown");
    step("countdown", NumericStepper::INCREMENT);
    EXPECT_EQ(stored["countdown"], 2);
}

TEST_F(Options, SurvivalLocksItsOwnValuesAndKeepsThemOutOfTheProfile) {
    launchToCastle();
    enterSurvival();
    const Value before = ProfileUtil::getActiveProfileSettings().clone();
    openFromCorner("options", MainUI::OPTIONS);
    EXPECT_TRUE(device.find("Some options are locked in this game."));
    EXPECT_TRUE(device.find("Solo"));
    EXPECT_TRUE(device.find("120"));

    device.tap("withKnockout");
    device.tap("babyMode");
    device.tap("By hand");
    step("cardsNumber", NumericStepper::DECREMENT);
    step("countdown", NumericStepper::INCREMENT);
    gameSettings().backCounterTimerCount = 3;
    GameRun::instance().startNewGame();
    EXPECT_EQ(ProfileUtil::getActiveProfileSettings(), before);

    device.tap("Swipe");
    EXPECT_TRUE(gameSettings().isSwipeEnabled);
}

// The corner menu stays open under the options, and the menus' veil lets the table glimmer through.
TEST_F(Options, ALockedPaneHidesWhatLiesUnderTheMenus) {
    launchToCastle();
    enterSurvival();
    openFromCorner("options", MainUI::OPTIONS);
    EXPECT_TRUE(device.find("Game mode:"));
    const Rect pane = device.get("settings.with_knockout").globalBounds();
    // Within the frame, left of the texts.
    const Rect inside{std::round(pane.x + pane.width / 32), std::round(pane.y + pane.height / 4), 8,
                      std::round(pane.height / 2)};
    device.advance(1s); // until the screen has come to rest
    const Bitmap shown = device.screenshot().cut(inside);
    for (DisplayObject* layer : globalVars().gpuContainer->children())
        if (MainUI::instance().isAbove(*layer))
            layer->setVisible(false);
    EXPECT_TRUE(std::ranges::equal(device.screenshot().cut(inside).pixels(), shown.pixels()));
}

TEST_F(Options, TheTableLocksWhatWouldChangeItsGame) {
    launchToCastle();
    enterLocalGame({"Ben"});
    GameSettings& settings = gameSettings();
    settings.isAloneAtDevide = false;
    EXPECT_THAT(usable(), testing::ElementsAre(CardsNumber, FlipCard, Countdown, WithKnockout, BabyMode));

    settings.isAloneAtDevide = true;
    settings.setGameMode(GameMode::HotseatOnline);
    EXPECT_THAT(usable(), testing::ElementsAre(TapSwipe, CardsNumber, Countdown, WithKnockout, BabyMode));
    settings.isSettingsChangeAllowed = false;
    EXPECT_THAT(usable(), testing::ElementsAre(TapSwipe));

    settings.setGameMode(GameMode::Hotseat);
    go();
    EXPECT_THAT(usable(), testing::ElementsAre(TapSwipe));
}

TEST_F(Options, BackLeadsToTheScreenThatOpenedThem) {
    launchToCastle();
    MainUI::records().nextScreenData.nextScreenId = MainUI::HELP;
    MainUI::show(MainUI::OPTIONS);
    waitForScreen(MainUI::OPTIONS);
    tapTo("flag_en_US", MainUI::LANGUAGES);
    tapTo("back_button", MainUI::OPTIONS);
    EXPECT_FALSE(device.find("close_button"));

    tapTo("back_button", MainUI::HELP);
    EXPECT_TRUE(globalVars().visitedOptions);
    EXPECT_EQ(MainUI::records().nextScreenData.nextScreenId, "");
}

TEST_F(Options, ALanguageHoldsForEveryLaterScreenAndRun) {
    launchToCastle();
    openFromCorner("options", MainUI::OPTIONS);
    tapTo("flag_en_US", MainUI::LANGUAGES);
    device.drag(device.get("ru_RU").globalBounds().center(), {5, 5});
    EXPECT_EQ(ResourceManager::instance().locale(), "en_US");

    device.tap("de_DE");
    EXPECT_EQ(ResourceManager::instance().locale(), "de_DE");
    EXPECT_TRUE(device.find(localize("locale.fr_FR")));
    tapTo("back_button", MainUI::OPTIONS);
    EXPECT_TRUE(device.find("Sprache"));

    device.restart();
    launchToCastle();
    openFromCorner("help", MainUI::HELP);
    EXPECT_TRUE(device.find("Hilfe"));
}

} // namespace

} // namespace hd
