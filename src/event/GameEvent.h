#pragma once

#include "game/data/CardData.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"

#include <memory>
#include <string>

namespace hd {

class PlayerData;
struct AchievementUnlocked;
struct ChallengeAccepted;
struct ChallengeResult;
struct TextMessageInitiated;

/// How a Survival game ended; both are false for any other game.
struct GameEventSurvival {
    bool timerCompleted = false;
    bool wrongAnswer = false;
};

/// A player reaches for a figure.
struct Grab {
    FigureType figure;
    std::shared_ptr<PlayerData> player;
    /// From touch to release, for a swipe.
    Milliseconds swipeTime{};
};

/// A grab, judged.
struct Answer {
    bool correct = false;
    std::shared_ptr<PlayerData> player;
    /// The cards that a right grab wins: one and the jackpot.
    int weight = 1;
    Milliseconds roundTime{};
};

/// The game's own events. They travel on `gameBus()` unless it says otherwise.
struct GameEvent {
    // A game's course.
    static constexpr Event<> GAME_STARTED{"game_started"};
    static constexpr Event<GameEventSurvival> GAME_OVER{"game_over"};
    /// What a repeated GAME_OVER turns into.
    static constexpr Event<GameEventSurvival> BLANK_EVENT{"blank_event"};
    static constexpr Event<> GAME_RESET{"game_reset"};
    static constexpr Event<> GAME_PAUSED{"game_paused"};
    static constexpr Event<> GAME_RESUMED{"game_resumed"};
    static constexpr Event<> SAVE_ME{"saveMe"};

    // A round's course.
    static constexpr Event<> NEW_ROUND{"New_round"};
    static constexpr Event<CardData> NEW_CARD{"new_card"};
    static constexpr Event<> ROUND_OVER{"Round_over"};
    static constexpr Event<FigureType> FIGURE_CAPTURED{"Figure_captured"};
    static constexpr Event<FigureType> FIGURE_RELEASED{"Figure_released"};
    static constexpr Event<Grab> PLAYER_ANSWERED{"Player_answered"};
    /// The jackpot that a right grab has just been paid.
    static constexpr Event<int> CARDS_STOLEN{"cardsStolen"};
    static constexpr Event<std::shared_ptr<PlayerData>> PLAYER_DISABLED{"playerDisabled"};

    // On the rules engine, `GameRun`.
    static constexpr Event<Answer> ANSWER_GIVEN{"game_answer_given"};
    static constexpr Event<> SURVIVAL_LEVEL_UP{"Survival_level_up"};
    static constexpr Event<> GAME_OVER_BEFORE_SCOREBOARD_SAVED{"game_over_before_scoreboard_saved"};
    /// On the computer player.
    static constexpr Event<FigureType> AI_ANSWERED{"AI_answered"};
    /// On the figure flights, and on the won cards' signal.
    static constexpr Event<> ANIMATION_FINISHED{"AnimationFinished"};

    // Setting a game up.
    static constexpr Event<> INIT_SINGLEPLAYER{"initSingleplayer"};
    static constexpr Event<> INIT_VS_WORLD{"initVsWorld"};

    // The tutorial and the hints.
    static constexpr Event<> INIT_INTERACTIVE_TUTORIAL{"initInteractiveTutorial"};
    static constexpr Event<> PREPARE_INTERACTIVE_TUTORIAL{"prepareInteractiveTutorial"};
    static constexpr Event<> DEACTIVATE_TUTORIAL{"deactivate_tutorial"};
    static constexpr Event<> TUTORIAL_CLOSED{"Tutorial_closed"};
    static constexpr Event<> REPOS_GOHINT{"reposGoHint"};

    // Achievements, messages and challenges.
    static constexpr Event<AchievementUnlocked> ACHIEVEMENT_UNLOCKED{"achievement_unlocked"};
    static constexpr Event<TextMessageInitiated> TEXT_MESSAGE_INITIATED{"text_message_initiated"};
    static constexpr Event<ChallengeAccepted> FACEBOOK_CHALLENGE_ACCEPTED{"facebookChallengeAccepted"};
    static constexpr Event<ChallengeResult> FACEBOOK_CHALLENGE_COMPLETED_BY_USER{"facebookChallengeCompletedByUser"};
};

} // namespace hd
