/*
 * Checks which messages the game announces and how they pop up over the table. Two views are used:
 * newMessages gives the texts that were initiated since the last call, while poppedUp reads the
 * scrolls on the screen at that moment. Most tests bring the game into a state by play or by
 * dispatched events and then compare one of the two. Time is moved on by hand, so the expectations
 * depend on how long a pop-up stays.
 */
#include "NotificationFixture.h"
#include "event/ContainerInitializationProgress.h"
#include "event/GameActions.h"
#include "game/GlobalVars.h"
#include "game/data/GameResult.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/notification/NotificationScroll.h"
#include "game/notification/message/Challenge.h"
#include "game/notification/message/ResultMessages.h"
#include "game/ui/MainUI.h"
#include "game/utils/ProfileUtil.h"
#include "platform/core/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/ResourceManager.h"
#include "views/game_view/CardPlace.h"
#include "views/game_view/GameTable.h"

namespace hd {
namespace {

constexpr auto WRONG = "Not that one! Check the colors.";

struct Messages : NotificationFixture {
    // The text is the label that a scroll holds as its first child. If that child were something
    // else, the cast to a reference would throw and the test would fail.
    Texts poppedUp() {
        Texts texts;
        for (const NotificationScroll* scroll : device.findAll<NotificationScroll>())
            texts.push_back(dynamic_cast<const Label&>(scroll->childAt(0)).text());
        return texts;
    }
    static void announceScore(int score) {
        const FinishedPlayer ann{.name = "Ann", .score = score};
        GameActions::dispatchGameAction(GameActionsEvents::GAME_RESULT_UPDATED, {{{.data = ann}}, ann});
    }
};

TEST(Consolation, DependsOnThePlaceThatTheScoreTakes) {
    std::vector<FScoreboard::Entry> board;
    EXPECT_EQ(ResultMessages::consolation(0, board), "lost_new_high_score");
    for (int score = 14; score > 5; --score)
        board.push_back({.score = score});
    // Nine entries, from 14 down to 6, leave a place free, so even a score of 0 gets onto the
    // board. After the tenth entry a tie is not enough: 14 is no new high score, and 5 does not
    // push out the last 5.
    EXPECT_EQ(ResultMessages::consolation(0, board), "lost_top10");
    board.push_back({.score = 5});
    EXPECT_EQ(ResultMessages::consolation(15, board), "lost_new_high_score");
    EXPECT_EQ(ResultMessages::consolation(14, board), "lost_top10");
    EXPECT_EQ(ResultMessages::consolation(6, board), "lost_top10");
    EXPECT_EQ(ResultMessages::consolation(5, board), "lost_next_time");
}

TEST_F(Messages, ALostGameIsMeasuredAgainstTheBoardAsItWasBefore) {
    begin(Value::map({{"cardNumber", 5}}));
    FScoreboard("Hotseat").addScore({.score = 1, .name = "Cy"});
    enterLocalGame({"Bob"});
    go();
    // Ann takes two cards and Bob three. Her 2 beats the 1 that Cy has on the board; if the
    // results of this game were entered first, it would no longer be above the best score.
    for (const int grabber : {0, 0, 1, 1, 1})
        grabRight(grabber);
    waitForScreen(MainUI::GAME_OVER);
    EXPECT_EQ(newMessages(), Texts{"No win, but a new high score!"});
    EXPECT_EQ(newUnlocks().back(), "loose");
}

TEST_F(Messages, AKnockoutIsToldInTwoPopUpsOfFourSecondsEach) {
    begin(Value::map({{"errorsAllowed", false}}));
    enterLocalGame({"Bob", "Cy"});
    go();
    grabWrong(1);
    // Cy is in the game so that it goes on without Bob. After 3.8 s the first pop-up is still
    // there, and after 5.8 s the second has taken its place.
    device.advance(3.8s);
    EXPECT_EQ(poppedUp(), Texts{"Bob grabbed the wrong one…"});
    device.advance(2s);
    EXPECT_EQ(poppedUp(), Texts{"Bob is out!"});
    EXPECT_EQ(newMessages(), (Texts{"Bob grabbed the wrong one…", "Bob is out!"}));
}

TEST_F(Messages, BeginnersAreHintedAtTheRuleAndAJackpotIsTwoCardsOrMore) {
    begin();
    ProfileUtil::getActiveProfileStatistics().set("gamesCnt", 3);
    enterLocalGame({"Bob"});
    go();
    for (int card = 0; card < 3; ++card)
        grabRight();
    grabWrong();
    grab(rightFigure(), 1);
    EXPECT_EQ(newMessages(), Texts{WRONG});

    // The hint came with 3 games played and stays away with 4. The jackpot needs two wrong grabs,
    // one by Ann and one by Bob, before Ann's right one; the single wrong grab above brought no
    // such message.
    ProfileUtil::getActiveProfileStatistics().set("gamesCnt", 4);
    grabWrong();
    // Two places further on, wrapped round at the end of the table, is a figure other than the
    // right one.
    grab(FigureType::TYPES[(rightFigure().order + 2) % FigureType::COUNT], 1);
    grabRight();
    EXPECT_EQ(newMessages(), Texts{"Jackpot! 2 extra cards!"});
}

TEST_F(Messages, SurvivalTellsOfItsLevelsAndOfWhatEndedIt) {
    begin();
    ProfileUtil::getActiveProfileStatistics().set("gamesCnt", 50);
    enterSurvival();
    go();
    for (int card = 0; card < 9; ++card)
        grabRight();
    EXPECT_EQ(newMessages(), Texts{"Level up! Faster now!"});
    grabWrong();
    waitFor(localize("save_me"));
    // The hint comes here in spite of 50 games played, so in survival it does not depend on being
    // a beginner.
    EXPECT_EQ(newMessages(), (Texts{"Ann grabbed the wrong one…", "Ann is out!", WRONG, "Oops, wrong figure!"}));

    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    device.advance(2s);
    go();
    // Nobody grabs this time, so the game runs out of time and tells a different reason for its
    // end.
    waitFor(localize("save_me"));
    EXPECT_EQ(newMessages(), Texts{"Time’s up!"});
}

TEST_F(Messages, SeveralPeopleAreShownOnceHowToSwipe) {
    begin();
    enterLocalGame({}, {1});
    EXPECT_FALSE(device.find("hand"));
    gameSettings().isAloneAtDevide = false;
    MainUI::instance().dispatchEvent(UIEvent::CONFIGURED, {.players = 2, .hostPlayers = {"Bob"}});
    device.advance(0.9s);
    EXPECT_EQ(poppedUp(), Texts{"Swipe the figure to your seat!"});
    EXPECT_EQ(device.get("hand").position(), pointOn(FigureType::BOTTLE));
    device.advance(1.2s);
    EXPECT_EQ(poppedUp(), Texts{});
    EXPECT_FALSE(device.find("hand"));
}

TEST_F(Messages, EnteringAnOnlineGameIsNoticed) {
    begin();
    enterSurvival();
    GameConfiguration game{.gameMode = GameMode::VsWorld,
                           .cards = {CardData::getRandomCard(rng(), true)},
                           .gameTime = 60s,
                           .elapsedTime = 15s};
    MainUI::instance().dispatchEvent(UIEvent::CONFIGURED, game);
    // The message gives what is left of the game: 60 s less the 15 s that have passed.
    EXPECT_EQ(newMessages(), Texts{"45 s to go!"});
    EXPECT_EQ(newUnlocks(), Texts{});

    multiplayer().deactivate();
    game.gameMode = GameMode::HotseatOnline;
    MainUI::instance().dispatchEvent(UIEvent::CONFIGURED, game);
    EXPECT_EQ(newUnlocks(), Texts{"first_online_game"});
}

TEST_F(Messages, TheRoomsNewsShowsNamesAsTheyAre) {
    begin();
    // The name looks like markup and like a placeholder, and both have to come out as plain text.
    Multiplayer::appWarp().dispatchEvent(AppWarpEvent::USER_JOINED_ROOM, {.user = "<b>{0}"});
    multiplayer().dispatchEvent(MultiplayerEvent::ONLINE_PLAYER_READY, "Bob");
    // Three players with one ready leave two to wait for. With all three ready there is nobody
    // left to wait for, and no message is expected.
    multiplayer().dispatchEvent(MultiplayerEvent::READY_PLAYERS_NUMBER_CHANGED, {3, 1});
    multiplayer().dispatchEvent(MultiplayerEvent::READY_PLAYERS_NUMBER_CHANGED, {3, 3});
    Multiplayer::appWarp().dispatchEvent(AppWarpEvent::USER_LEFT_ROOM, {.user = "Bob"});
    device.advance(0.1s);
    EXPECT_EQ(newMessages(), (Texts{"<b>{0} has come in.", "Bob is ready!", "Waiting for 2 more…", "Bob has left."}));

    // As the room game does when the host leaves before the game: the lobby's word is the last.
    const Owner roomGame;
    // Leaving the multiplayer mode while the event is still being handled has to silence the news
    // of Bob's departure. The same event did bring that message before this listener was added.
    Multiplayer::appWarp().addEventListener(AppWarpEvent::USER_LEFT_ROOM, &roomGame,
                                            [](const RoomUser&) { multiplayer().deactivate(); });
    Multiplayer::appWarp().dispatchEvent(AppWarpEvent::USER_LEFT_ROOM, {.user = "Bob"});
    device.advance(5s);
    EXPECT_EQ(newMessages(), Texts{});
}

TEST_F(Messages, AChallengeIsAnsweredByTheNextGameAloneUnlessItIsLeft) {
    begin(Value::map({{"facebookId", "7"}}));
    const ChallengeAccepted challenge{.sender = "Bob", .senderId = "8", .score = 12};
    const std::string solo = localize("HintInStartGame.singleplayer");
    enterSurvival();
    gameBus().dispatchEvent(GameEvent::FACEBOOK_CHALLENGE_ACCEPTED, challenge);
    // Going back to the start screen drops the challenge, so the score of 20 that follows gets no
    // answer.
    ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::RETURN_TO_START_SCREEN);
    announceScore(20);
    EXPECT_EQ(newMessages(), Texts{"Bob scored 12. Can you beat that?"});

    gameBus().dispatchEvent(GameEvent::FACEBOOK_CHALLENGE_ACCEPTED, challenge);
    // Equalling Bob's 12 is a loss. This game settles the challenge, so the 13 after it is not
    // measured against him, and the answer to the 12 stays the last message.
    announceScore(12);
    announceScore(13);
    EXPECT_EQ(newMessages().back(), "Ann lost against Bob in " + solo + " with a score of 12!");

    ChallengeResult result{.score = 5, .newScore = 6, .completedBy = "Bob", .challenger = "Ann"};
    // Without the id of the one who completed it, the result is passed over. The same result with
    // the id brings the one message expected below.
    gameBus().dispatchEvent(GameEvent::FACEBOOK_CHALLENGE_COMPLETED_BY_USER, result);
    result.completedByID = "8";
    gameBus().dispatchEvent(GameEvent::FACEBOOK_CHALLENGE_COMPLETED_BY_USER, result);
    EXPECT_EQ(newMessages(), Texts{"Bob won against Ann in " + solo + " with a score of 6!"});
}

TEST_F(Messages, AnInstantOneNeedsTheTableAndGivesWayToTheQueueUnlessItInsists) {
    begin();
    const TextMessage swipe{.id = "swipe", .isInstant = true};
    // No table is there yet, so the instant message is dropped and not kept for later: it is
    // missing from the pop-ups seen after the game has been entered.
    messageInitiated(swipe);
    device.advance(0.5s);
    EXPECT_EQ(poppedUp(), Texts{});

    enterSurvival();
    messageInitiated({"survival_time_out"});
    // The queued message comes first, so this instant one is lost. The next one is shown beside
    // the queue because of animateAnyway. Some 4.1 s later the queue is empty, and a plain instant
    // message gets through.
    messageInitiated(swipe);
    messageInitiated({.id = "wrong_answer", .isInstant = true, .animateAnyway = true});
    device.advance(1s);
    EXPECT_EQ(poppedUp(), (Texts{"Time’s up!", WRONG}));
    device.advance(3.1s);
    messageInitiated(swipe);
    device.advance(1s);
    EXPECT_EQ(poppedUp(), Texts{"Swipe the figure to your seat!"});
}

TEST_F(Messages, NoPopUpHidesTheCardOrAFigure) {
    const auto expectClearTable = [this] {
        // With no pop-up on the screen, at(0) throws, so the check cannot pass for want of
        // something to measure.
        const Rect scroll = device.findAll<NotificationScroll>().at(0)->globalBounds();
        const GameTable& table = *globalVars().gameTable;
        EXPECT_FALSE(scroll.intersects(globalVars().cardPlace->globalBounds()));
        // A figure gives its bounds in the table's own coordinates, so they are turned into global
        // ones before being compared with the scroll.
        for (const FigureType figure : FigureType::TYPES)
            EXPECT_FALSE(scroll.intersects(table.globalTransform().apply(table.getFigure(figure)->pictureBounds())));
    };
    build.locale = "de_DE";
    for (const Size screen : {Size{1280, 720}, Size{1024, 768}, Size{720, 1280}}) {
        for (const bool alone : {true, false}) {
            SCOPED_TRACE(fmt::format("{} wide, alone: {}", screen.width, alone));
            useScreen(screen);
            launchToCastle();
            alone ? enterSurvival() : enterLocalGame({"Bob"});
            messageInitiated({"multiplayer_win_by_scores"});
            device.advance(2s);
            expectClearTable();
            // By now the queued message is gone, so the second check measures the instant one,
            // which may stand in another place.
            device.advance(2.1s);
            messageInitiated({.id = "wrong_answer", .isInstant = true});
            device.advance(1.01s);
            expectClearTable();
        }
    }
}

} // namespace
} // namespace hd
