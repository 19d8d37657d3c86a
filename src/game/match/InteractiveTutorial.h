#pragma once

#include "event/GameEvent.h"
#include "game/match/TutorialScript.h"
#include "platform/core/Weak.h"

#include <optional>
#include <string_view>

namespace hd {

class Callout;
class GameView;
class InGameHints;
class Lineup;
class TutorialHand;

/// Teaches the rule on the table itself, against a computer player that only ever takes what the player has missed.
/// It leads into Survival, and any reset, game over or return to the castle ends it.
class InteractiveTutorial final : public Owner {
public:
    InteractiveTutorial(GameView& view, Lineup& lineup, InGameHints& hints);

    bool isStarted() const { return started_; }
    /// The profile's setting that marks a tutorial begun, which the start screen offers again until it is finished.
    static constexpr std::string_view BEGUN = "tutorialBegun";

    /// Stores the tutorial's two players as the profile's choice of seats, and that the tutorial has begun.
    static void storeSeats();
    /// Takes the place of the ordinary deal when the game starts.
    void dealFirstCard();

private:
    /// The options that the tutorial borrows.
    struct Options {
        int playersNum;
        int AIsNum;
        bool errorsAllowed;
        bool babyMode;
        bool flipCardManually;
        int backCounterTimerCount;
        int maxCardsShown;
        bool isSwipeEnabled;
    };
    static Options exchangeOptions(const Options& options);

    void restartAtTable();
    void setUp();
    void takeTable();
    void end();

    void onAnswer(const Answer& answer);
    void onWrongAnswer(bool handWasVisible);
    void nextCard(TutorialScript::Step step);
    void deal();
    void showCallout(std::string_view key);
    void closeCallout();

    void showClosingAlert();
    void goOnToSurvival();
    void uncoverWhenRoomIsLoaded(std::function<void()> then);

    GameView& view_;
    Lineup& lineup_;
    InGameHints& hints_;
    bool started_ = false;
    TutorialScript script_;
    std::optional<Options> oldSettings_;
    Weak<TutorialHand> hand_;
    Weak<Callout> callout_;
    Scope run_;
};

} // namespace hd
