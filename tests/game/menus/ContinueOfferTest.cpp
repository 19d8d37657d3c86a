/*
 * Follows a lost survival game into the offer to go on, and out of it by a life spent, a decline,
 * a popup, a reset or a relaunch. The fixture brings each of its tests to the open offer; the
 * tests below that need their own screen or must watch it open use a GameDriver directly.
 * Whichever way the offer ends, the game has to be stored once with its final score, and a life
 * may be taken for one decision only.
 */
#include "event/GameBus.h"
#include "game/GlobalVars.h"
#include "game/menus/MenuFixture.h"
#include "game/notification/NotificationScroll.h"
#include "game/ui/screens/RateItPopup.h"
#include "game/ui/screens/SaveMeScreen.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/FScoreboard.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/Label.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/TableFigure.h"

namespace hd {

namespace {

class ContinueOffer : public MenuFixture {
protected:
    void SetUp() override {
        // The store data lets a player earn lives by rating. It is set before the launch, and the
        // test without a way to earn lives leaves it out.
        build.appStoreHost = "store.example.org";
        build.appleAppId = "1";
        launchToCastle();
        enterSurvival();
        // Two right grabs come before the losing one, which the counts of right and wrong answers
        // below include.
        loseSurvivalAfter(2);
        total = player().allScore();
    }

    // Looks at both places where a finished game leaves its mark, the profile's statistics and the
    // scoreboard, as a game stored twice would show in either.
    void expectOneGameStored() const {
        const Value statistics = ProfileUtil::getActiveProfileStatistics();
        EXPECT_EQ(statistics["gamesCnt"], 1);
        EXPECT_EQ(statistics["maxScore"], total);
        EXPECT_EQ(FScoreboard("Survival").total(), 1);
    }

    int total = 0;
};

TEST_F(ContinueOffer, TheFirstDecisionSpendsOneLifeAndTheGameGoesOn) {
    AppsUtil::setLives(2);
    device.tap("Save me!");
    // A second tap and a Back follow at once. The first decision stands: one life is gone, not
    // two, and the game is not ended.
    device.tap("Save me!");
    device.pressKey(Key::Back);
    device.advance(2s);
    EXPECT_EQ(AppsUtil::getLives(), 1);
    EXPECT_EQ(player().allScore(), total);

    grabRight();
    grabWrong();
    waitFor("Save me!");
    EXPECT_GT(player().allScore(), total);
    total = player().allScore();
    // The same in reverse: Back declines first, so the tap after it comes too late and the
    // remaining life is kept.
    device.pressKey(Key::Back);
    device.tap("Save me!");
    waitForScreen(MainUI::GAME_OVER);
    EXPECT_EQ(AppsUtil::getLives(), 1);
    expectOneGameStored();
    const Value stored = ProfileUtil::getActiveProfileStatistics()["Survival"];
    // Two right grabs before the offer and one after it; the wrong ones are the grab that led to
    // each offer. Together they make five grab times.
    EXPECT_EQ(stored["rightAns"].asInt(), 3);
    EXPECT_EQ(stored["wrongAns"].asInt(), 2) << "the grab that the continue made good is not forgotten";
    EXPECT_EQ(stored["grabsTime"].size(), 5U);
}

TEST_F(ContinueOffer, WithoutALifeRatingEarnsFive) {
    AppsUtil::setLives(0);
    // With no life to spend the tap must leave the offer open, so that one can still be earned.
    device.tap("Save me!");
    device.advance(2s);
    ASSERT_TRUE(device.find<SaveMeScreen>());

    device.tap("Rate the game");
    EXPECT_EQ(textOf("lives"), "Lives: 5");
    // Rating pays once, so its promise of lives goes as soon as they have been given.
    EXPECT_FALSE(device.find("+5 lives"));
    device.tap("Save me!");
    device.advance(2s);
    EXPECT_TRUE(waitForCard());
}

TEST_F(ContinueOffer, APopupInItsPlaceDeclines) {
    // Nothing has been decided yet, so the popup that takes the offer's place counts as a decline
    // and the results follow.
    MainUI::showPopup<RateItPopup>();
    waitForScreen(MainUI::GAME_OVER);
    expectOneGameStored();
}

TEST_F(ContinueOffer, APopupDoesNotWasteALifeJustSpent) {
    // Here the life is spent before the popup comes, so the game goes on with a new card and the
    // score it had.
    device.tap("Save me!");
    MainUI::showPopup<RateItPopup>();
    EXPECT_TRUE(waitForCard());
    EXPECT_EQ(player().allScore(), total);
}

// The notice of how the game was lost hangs from the top edge over the offer: on a phone it is two lines deep, and
// where the timer has the middle it moves to the right.
TEST(ContinueOfferOnAScreen, TheLivesCountSaysWhatItCountsAndStaysInView) {
    for (const Size screen : {Size{1280, 720}, Size{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        // A new driver for each screen, as the game has to be launched and lost again at that
        // size.
        GameDriver game;
        game.build.appStoreHost = "store.example.org";
        game.build.appleAppId = "1";
        game.useScreen(screen);
        game.launchToCastle();
        game.enterSurvival();
        game.go();
        game.grabWrong();
        game.waitFor("Save me!");
        // The offer and the notice get two seconds to reach their places before these are
        // measured.
        game.device.advance(2s);

        const auto& lives = dynamic_cast<const Sprite&>(game.device.get("lives"));
        EXPECT_EQ(lives.childAt(0).shownText(), "Lives: 1");
        const auto* notice = game.device.find<NotificationScroll>();
        ASSERT_TRUE(notice);
        // The face beside the count says whose lives they are.
        EXPECT_FALSE(notice->globalBounds().intersects(lives.parent()->globalBounds()));
        const Rect saveMe = game.device.get("Save me!").globalBounds();
        EXPECT_FALSE(notice->globalBounds().intersects(saveMe));
        for (const char* below : {"+5 lives", "Rate the game"})
            EXPECT_FALSE(game.device.get(below).globalBounds().intersects(saveMe)) << below;
    }
}

// From the moment that its veil begins to rise until it has gone, the offer alone takes taps.
TEST(ContinueOfferOverTheTable, NoTapUnderTheVeilGrabs) {
    GameDriver game;
    game.launchToCastle();
    game.enterSurvival();
    game.go();
    game.grabWrong();
    int grabs = 0;
    Scope listening;
    gameBus().addEventListener(GameEvent::FIGURE_CAPTURED, &listening, [&grabs] { ++grabs; });
    const GameTable& table = *globalVars().gameTable;
    int reached = 0;
    // Counts two things: whether the object that would take the tap belongs to the table, and,
    // through the listener, whether a figure was grabbed. The first also notices a tap that
    // reaches the table without a grab.
    const auto tapEveryFigure = [&] {
        for (const FigureType figure : FigureType::TYPES) {
            const Point middle = table.getFigure(figure)->globalBounds().center();
            const DisplayObject* taker = game.device.stage().hitTest(middle);
            reached += taker && table.contains(*taker) ? 1 : 0;
            game.device.tap(middle);
        }
    };
    // Waits for the screen object itself, not for its button, so the tapping begins while the veil
    // is still rising.
    game.waitUntil("the offer", [&] { return game.device.find<SaveMeScreen>() != nullptr; });
    for (int step = 0; step < 20; ++step) {
        tapEveryFigure();
        game.device.advance(0.1s);
    }
    game.device.tap("Save me!");
    // Goes on tapping while the offer closes, until the screen object is gone.
    while (game.device.find<SaveMeScreen>()) {
        tapEveryFigure();
        game.device.advance(0.1s);
    }
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(grabs, 0);

    EXPECT_TRUE(game.waitForCard());
    // The counter check: the same taps now do reach the figures, so the zeros above are not due to
    // a miss. Four of the five taps or more may land, but one grab is counted.
    tapEveryFigure();
    EXPECT_GT(reached, 0);
    EXPECT_EQ(grabs, 1) << "the table takes taps again";
}

// Each notice of the lost round, also one whose turn comes long after the offer has opened, is drawn over the veil in
// the same way: none is dimmed under it while the next stands out above it.
TEST(ContinueOfferOverTheTable, EveryNoticeOfTheLostRoundIsLayeredAlike) {
    GameDriver game;
    game.launchToCastle();
    game.enterSurvival();
    game.go();
    game.grabWrong();
    game.waitUntil("the offer", [&] { return game.device.find<SaveMeScreen>() != nullptr; });
    const Sprite& root = *globalVars().gpuContainer;
    std::vector<std::string> seen;
    // Fourteen seconds in steps of a tenth give the notices waiting in line their turn.
    for (Seconds waited = 0s; waited < 14s; waited += 0.1s) {
        for (const NotificationScroll* notice : game.device.findAll<NotificationScroll>()) {
            // Children with a higher index are drawn later, so the notice lies over the container
            // of the popups.
            EXPECT_GT(root.childIndex(*notice), root.childIndex(*globalVars().popupContainer));
            const std::string text = dynamic_cast<const Label&>(notice->childAt(0)).text();
            // Each text is noted when it first appears, which gives the order of the notices
            // without repeats.
            if (std::ranges::find(seen, text) == seen.end())
                seen.push_back(text);
        }
        game.device.advance(0.1s);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Ann grabbed the wrong one…", "Not that one! Check the colors.",
                                              "Ann is out!", "Oops, wrong figure!"}));
}

// Without a life and without a way to earn one the button can only say why it does nothing, and a decline goes from
// the offer's veil to the results' without showing the table lit between them.
TEST(ContinueOfferWithoutALife, SaysSoAndKeepsTheTableVeiledUntilTheResults) {
    GameDriver game;
    game.useScreen({720, 1280});
    game.launchToCastle();
    AppsUtil::setLives(0);
    game.enterSurvival();
    game.go();
    const Point ghost = game.pointOn(FigureType::GHOST);
    // Adds up the three colors of one pixel on the ghost, a measure of how brightly the table is
    // lit.
    const auto light = [&] {
        const Pixel pixel = game.device.screenshot().at(static_cast<int>(ghost.x), static_cast<int>(ghost.y));
        return pixel.r + pixel.g + pixel.b;
    };
    const int lit = light();
    game.grabWrong();
    game.waitFor("Save me!");
    game.device.advance(1.5s);
    const int veiled = light();
    // The veil has to take more than half of the light, or the limit used below would tell little.
    ASSERT_LT(veiled, lit / 2);

    EXPECT_TRUE(game.device.find(localize("save_me.no_lives_left")));
    game.device.tap("Save me!");
    game.device.advance(1s);
    EXPECT_TRUE(game.device.find<SaveMeScreen>()) << "the button does nothing";
    EXPECT_NE(MainUI::activeScreenId(), MainUI::GAME_OVER);

    game.device.tap("close_button");
    int brightest = 0;
    for (Seconds waited = 0s; waited < 4s; waited += 0.1s) {
        game.device.advance(0.1s);
        // Keeps the brightest moment of the whole change, since a short flash would be missed by a
        // look at the end.
        brightest = std::max(brightest, light());
    }
    EXPECT_EQ(MainUI::activeScreenId(), MainUI::GAME_OVER);
    // The limit is halfway between the two: with 600 lit and 200 veiled, the pixel must stay below
    // 400.
    EXPECT_LT(brightest, (veiled + lit) / 2);
    EXPECT_FALSE(game.device.find<SaveMeScreen>());
}

TEST_F(ContinueOffer, AResetStoresTheGameOnceAndShowsNoResults) {
    device.tap("close_button");
    // The reset comes right after the decline, before the results have opened. They must not
    // appear later over the new state, and the game must not be stored by both.
    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    device.advance(4s);
    EXPECT_FALSE(device.find<SaveMeScreen>());
    EXPECT_FALSE(MainUI::instance().visible());
    expectOneGameStored();
}

TEST_F(ContinueOffer, ClosingTheWindowKeepsTheScore) {
    // The offer is still undecided when the game is closed, so the score must not depend on an
    // answer.
    relaunch();
    expectOneGameStored();
}

} // namespace

} // namespace hd
