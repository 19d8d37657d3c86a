/*
 * Checks the players' seats around the table: where they stand, which face and points they show,
 * and how lost cards fly between them. The tests work mostly through touches on the device and
 * compare the result with the seats, the player data and the active profile's settings. Seat and
 * player indices follow the order of entry, with Ann at 0, then the other people, then the
 * computers. A place is a different number: carrying a seat changes its place but not its index.
 * Dragging faces and seats works before the game starts and again after a reset.
 */
#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/PlayersPositionsCommander.h"
#include "game/ui/MainUI.h"
#include "game/utils/ProfileUtil.h"
#include "game/utils/UserSettingsDb.h"
#include "platform/ui/Callout.h"
#include "support/game/GameFixture.h"
#include "views/game_view/CardsMotion.h"
#include "views/game_view/Players.h"

namespace hd {
namespace {

using Places = PlayersPositionsCommander;

Value json(std::string_view text) {
    return Value::fromJson(text).value();
}

class SeatsTest : public GameFixture {
protected:
    // Looks the seat up anew at each call, because the players keep weak references and the seats
    // can be rebuilt in mid-game. An index without a seat throws.
    static Player& seat(std::size_t index) { return *globalVars().players->visualObjects().at(index); }
    static Value stored(std::string_view key) { return ProfileUtil::getActiveProfileSettings()[key]; }
    static Point faceOf(std::size_t index) { return seat(index).childByName("faces")->globalBounds().center(); }
    static Point place(int index) { return Places::getAvatarsPositionsByDeckIndex(index).value(); }

    /// What the seat's points plate shows; nothing when its count is hidden.
    std::string pointsOn(std::size_t index) {
        // The parent's name alone would match the plate of any seat, so the object must also lie
        // within this one.
        for (const DisplayObject* object : device.shownObjects())
            if (object->parent() && object->parent()->name() == "points" && seat(index).contains(*object))
                return object->shownText();
        return {};
    }

    // The finger rests on the face before it moves, as only a long press lifts the seat: 1.1
    // seconds is enough, 0.5 is not. The frames between move and release let the game see the new
    // position, and the final 0.6 seconds pass before a test compares positions exactly.
    void carry(std::size_t index, Point to, Seconds held = 1.1s) {
        device.press(faceOf(index));
        device.advance(held);
        device.moveTo(to);
        device.advanceFrames();
        device.release();
        device.advance(0.6s);
    }

    /// One face on for 1, one back for -1.
    void turnFace(std::size_t index, int direction) {
        // Drags by 0.45 of an avatar's width, to the left for 1 and to the right for -1.
        device.drag(faceOf(index), faceOf(index) - Point{direction * 0.45 * GameSettings::defaulAvatarWidth, 0});
        device.advance(0.5s);
    }

    // Keeps the order of the children, which the tests compare, and is empty when nothing is
    // flying.
    static std::vector<std::string> flyingCards() {
        std::vector<std::string> names;
        for (const DisplayObject* card : globalVars().cardsMotion->children())
            names.push_back(card->name());
        return names;
    }
};

TEST_F(SeatsTest, ALongPressMovesASeatAndTheOrderIsRemembered) {
    launchToCastle();
    enterLocalGame({"Bob"});

    carry(0, {1200, 100}, 0.5s);
    EXPECT_EQ(seat(0).position(), place(0)) << "a short press moves nothing";
    const std::string face = seat(0).faceName();

    carry(0, {1200, 100});
    EXPECT_EQ(seat(0).position(), place(2));
    EXPECT_EQ(seat(0).faceName(), face) << "carrying does not turn the faces";
    EXPECT_EQ(seat(0).alpha(), 1);
    // The position in the list is the seat and the value is its place. Seat 0 went to place 2, so
    // entry 2 takes place 0 in exchange, although only two seats are in use.
    EXPECT_EQ(stored("playersPosition"), json("[2, 1, 0, 3, 4, 5]"));

    // Seat 1 leaves place 1 for place 2, where seat 0 stands, so seat 0 moves to place 1. The
    // stored order is then 1, 2, 0, 3, 4, 5.
    carry(1, {1200, 100});
    EXPECT_EQ(seat(0).position(), place(1)) << "the two have swapped";
    EXPECT_EQ(seat(1).position(), place(2));

    device.restart();
    launchToCastle();
    // Cy fills seat 2, which nobody has carried; it stands at place 0 because of the first swap.
    enterLocalGame({"Bob", "Cy"});
    EXPECT_EQ(seat(0).position(), place(1));
    EXPECT_EQ(seat(2).position(), place(0));
}

TEST_F(SeatsTest, StoredPlacesAndFacesAreChecked) {
    // The first name is no known face and the second is. They are checked one by one: seat 0 falls
    // back to its default while seat 1 keeps the stored face.
    storeProfile("Ann", json(R"({"playersAvatar": ["../dragon", "avatar_picture6"]})"));
    launchToCastle();
    // In turn: a place given twice, a number out of range, too few entries, a string among the
    // numbers, and no list at all. The whole order falls back to 0 to 5, not just the bad entry.
    for (const char* bad : {"[0, 0, 1, 2, 3, 4]", "[0, 1, 2, 3, 4, 8]", "[7, 6]", R"([7, 1, 2, 3, 4, "5"])", "3"}) {
        ProfileUtil::getActiveProfileSettings().set("playersPosition", json(bad));
        EXPECT_EQ(Places::storedOrder(), (Places::SeatOrder{0, 1, 2, 3, 4, 5})) << bad;
    }

    enterLocalGame({"Bob"});
    EXPECT_EQ(seat(0).faceName(), "avatar_picture0");
    EXPECT_EQ(seat(1).faceName(), "avatar_picture6");
}

TEST_F(SeatsTest, SixSeatsKeepClearOfEachOtherAndOfTheFigures) {
    launchToCastle();
    // Ann, two more people and three computers fill six seats.
    enterLocalGame({"Bob", "Cy"}, {1, 2, 3});
    for (const Size screen : {Size{1280, 720}, Size{1280, 960}, Size{720, 1280}}) {
        device.resize(screen);
        device.advanceFrames();
        for (std::size_t one = 0; one < 6; ++one) {
            for (const FigureType figure : FigureType::TYPES)
                EXPECT_FALSE(seat(one).globalBounds().contains(pointOn(figure))) << one << " at " << screen.height;
            for (std::size_t other = 0; other < one; ++other) {
                // The bounds of neighbours may overlap a little. An overlap 200 wide and 10 high
                // passes, as its smaller side counts; one of 20 by 20 does not.
                const Rect shared = seat(one).globalBounds().intersection(seat(other).globalBounds());
                EXPECT_LT(std::min(shared.width, shared.height), 15) << one << " and " << other;
            }
        }
    }
}

TEST(SeatHintsTest, PointAtTheirSeatsAndCoverNoOther) {
    for (const Size screen : {Size{1280, 800}, Size{1280, 720}, Size{720, 1280}}) {
        // A new game for each shape, with the screen set before the launch, so no hint from the
        // last round of the loop is counted.
        GameDriver game;
        game.useScreen(screen);
        game.launchToCastle();
        game.enterLocalGame({"Bea"}, {2, 3, 4});
        MainUI::instance().dispatchEvent(UIEvent::SHOW_HINTS);
        game.device.advanceFrames(2);
        std::vector<Callout*> hints = game.device.findAll<Callout>();
        // Other objects have callouts too; those whose origin is not a player are dropped before
        // counting.
        std::erase_if(hints, [](const Callout* hint) { return !dynamic_cast<const Player*>(hint->origin()); });
        ASSERT_EQ(hints.size(), 2) << "the player's own, and the first computer's";
        for (const Callout* hint : hints) {
            const Rect bounds = hint->globalBounds();
            for (const Weak<Player>& seat : globalVars().players->visualObjects()) {
                if (seat.get() != hint->origin())
                    EXPECT_FALSE(bounds.intersects(seat->globalBounds()))
                        << seat->data()->name << " at " << screen.height;
            }
            const Rect origin = hint->origin()->globalBounds();
            // The seat's bounds grown by 1 on each side, so that a callout which merely touches
            // the edge, or stands up to 1 away, still counts as beside it.
            const Rect reach = Rect::between(origin.x - 1, origin.y - 1, origin.right() + 1, origin.bottom() + 1);
            EXPECT_TRUE(reach.intersects(bounds)) << "beside the seat it names, at " << screen.height;
        }
    }
}

// A seat's plates share one texture and its labels another, so each further seat may add two calls at most.
TEST_F(SeatsTest, EveryFurtherSeatCostsTwoDrawCallsAtMost) {
    // Both measurements are taken at the same moment, with a card dealt, so that the difference
    // comes from the seats.
    const auto callsWith = [this](std::vector<std::string> people, const std::vector<int>& computers) {
        launchToCastle();
        enterLocalGame(std::move(people), computers);
        go();
        waitForCard();
        return device.drawCalls();
    };
    const int two = callsWith({"Bob"}, {});
    device.restart();
    const int six = callsWith({"Bob", "Cy"}, {1, 1, 1});
    // Six seats are four more than two, which allows 4 * 2 = 8 further calls.
    EXPECT_LE(six - two, 4 * 2) << two << " calls for two seats, " << six << " for six";
}

TEST_F(SeatsTest, EveryPlaceLiesInItsOwnPartOfTheScreen) {
    useScreen({1024, 768});
    launch();
    // Goes there and back: the position of a place must map to the same index again. The first
    // index past the end has no position.
    for (int index = 0; index < Places::PLACES; ++index)
        EXPECT_EQ(Places::getDeckIndex(place(index)), index);
    EXPECT_FALSE(Places::getAvatarsPositionsByDeckIndex(Places::PLACES));
}

TEST_F(SeatsTest, FacesTurnEndlesslyUntilTheGameStarts) {
    launchToCastle();
    enterLocalGame({"Bob"});

    // One step back from face 0 wraps round to face 7, and two steps on lead over 0 to 1.
    turnFace(0, -1);
    EXPECT_EQ(player(0).avatarName, "avatar_picture7");
    EXPECT_EQ(stored("playersAvatar").at(0), "avatar_picture7");
    turnFace(0, 1);
    turnFace(0, 1);
    EXPECT_EQ(player(0).avatarName, "avatar_picture1");

    // Once the game runs, neither a drag nor a long press has an effect. The reset unlocks the
    // seats, and the face goes on from 1 to 2.
    go();
    turnFace(0, 1);
    carry(0, {1200, 100});
    EXPECT_EQ(player(0).avatarName, "avatar_picture1");
    EXPECT_EQ(seat(0).position(), place(0));

    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    turnFace(0, 1);
    EXPECT_EQ(player(0).avatarName, "avatar_picture2");
}

TEST_F(SeatsTest, AFaceChosenElsewhereIsNotAnnouncedAgain) {
    launchToCastle();
    enterLocalGame({"Bob"});
    // Any announcement fails the test at once. The clock later runs for 1 second, longer than the
    // 0.5 second turn, so one sent at the end of the turn would be caught too.
    GameActions::addEventListener(GameActionsEvents::CHANGE_PLAYER_DATA, &device, [] { ADD_FAILURE(); });

    seat(1).changeAvatarFace("avatar_picture5", 0.5s);
    // An unknown name is ignored and leaves the face just chosen.
    seat(1).changeAvatarFace("no face");
    device.advance(1s);
    EXPECT_EQ(player(1).avatarName, "avatar_picture5");
}

TEST_F(SeatsTest, EveryPlateShowsItsPointsFromTheFirstDealOn) {
    launchToCastle();
    enterLocalGame({"Bob"}, {2});
    // A hidden count would give an empty text here, so finding 0 also shows that the plate is
    // visible before the game starts.
    for (std::size_t index = 0; index < 3; ++index)
        EXPECT_EQ(pointsOn(index), "0") << "seat " << index;

    go();
    grabRight(0);
    waitForCard();
    EXPECT_EQ(pointsOn(0), "1");
    EXPECT_EQ(pointsOn(1), "0");
}

TEST_F(SeatsTest, ARebuildInMidGameKeepsScoresDimmingAndLocks) {
    launchToCastle();
    enterLocalGame({"Bob", "Cy"});
    go();
    grabRight(0);
    waitForCard();
    player(1).setEnabled(false);

    // Removing Cy rebuilds the seats while Ann has a point and Bob is knocked out. The new seats
    // must take over the score and the dimming, no cards may fly because of it, and the faces must
    // stay locked as the game is still running.
    GameViewController::instance().removePlayer("Cy");
    device.advanceFrames();
    EXPECT_TRUE(device.find("1"));
    EXPECT_EQ(seat(1).alpha(), Player::KNOCKED_OUT_ALPHA);
    EXPECT_TRUE(flyingCards().empty());
    turnFace(0, 1);
    EXPECT_EQ(seat(0).faceName(), "avatar_picture0");
}

TEST_F(SeatsTest, AComputerSeatFollowsItsLevel) {
    launchToCastle();
    enterLocalGame({}, {3});
    EXPECT_EQ(UserSettingsDb::startAiLevel(), 3);

    // Copied beforehand: the event finds the seat by its present name, and the change of level
    // gives the computer a new one.
    const std::string oldName = player(1).name;
    GameActions::dispatchGameAction(GameActionsEvents::UPDATE_PLAYERS_DATA, {oldName, 4});
    EXPECT_EQ(seat(1).faceName(), "avatar_picture3");
    EXPECT_NE(player(1).name, oldName);
    EXPECT_TRUE(device.find(player(1).name));
}

TEST_F(SeatsTest, LostCardsFlyToTheNextWinnerAndAResetStopsThem) {
    launchToCastle();
    enterLocalGame({"Bob", "Cy"});
    go();
    // Ann wins a card, then loses it with a wrong grab, and Bob takes the round. So two cards are
    // under way to him: Ann's small one and the one from the centre.
    grabRight(0);
    grabWrong(0);
    grab(rightFigure(), 1);
    waitUntil("the cards to fly", [] { return !flyingCards().empty(); });
    EXPECT_EQ(flyingCards(), (std::vector<std::string>{"small_card", "cardBack"}));
    device.advance(0.55s);
    EXPECT_EQ(flyingCards(), std::vector<std::string>{"cardBack"}) << "the centre card arrives last";

    // The centre card is still in the air at this point, so the reset has something to stop.
    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    EXPECT_TRUE(flyingCards().empty());
}

TEST_F(SeatsTest, ATakerWhoseRoundIsUndoneIsForgotten) {
    launchToCastle();
    enterLocalGame({"Bob"});
    CardsMotion& cards = *globalVars().cardsMotion;

    // Drives the cards by hand, without a round. The rise to 1 makes the player the taker, and
    // setting the score back to 0 undoes that. The check afterwards must then find nobody to send
    // cards to.
    GameActions::dispatchGameAction(GameActionsEvents::RESET_GAME, true);
    player(0).setScore(1);
    cards.resetCardsVector(false);
    player(0).setScore(0);
    cards.checkToAllUserReaction();
    EXPECT_TRUE(flyingCards().empty());

    // Scoring again sets the centre card off, which shows that the player was forgotten only for
    // the round undone.
    player(0).setScore(1);
    EXPECT_EQ(flyingCards(), std::vector<std::string>{"cardBack"}) << "a player's own lost card stays where it is";
}

} // namespace
} // namespace hd
