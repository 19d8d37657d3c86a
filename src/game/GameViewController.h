#pragma once

#include "game/LayoutController.h"
#include "game/match/DeviceKeys.h"
#include "game/match/GameEnding.h"
#include "game/match/GrabInput.h"
#include "game/match/InGameHints.h"
#include "game/match/InteractiveTutorial.h"
#include "game/match/Lineup.h"
#include "game/match/MatchSetup.h"
#include "game/match/RoundFlow.h"
#include "game/utils/GameStatistics.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Instance.h"

namespace hd {

class GameView;

/// The match controller: it runs the games of every mode on the table. It is a front over its collaborators, which set
/// a game up, seat its players, take grabs, run the rounds, end the game and give the tutorial.
class GameViewController final : public EventDispatcher, public Instance<GameViewController> {
public:
    /// The game has ended and its results are about to be fixed: the last moment to pay out points.
    static constexpr Event<> SETTLING_SCORES{"settlingScores"};

    explicit GameViewController(GameView& view);

    /// The game has ended, or will once the round's animations are done.
    static bool gameIsOver() { return instance().gameIsOver_; }
    static void setGameIsOver(bool over) { instance().gameIsOver_ = over; }
    static bool isInteractiveTutorialStarted() { return instance().tutorial_.isStarted(); }

    GameStatistics& statistics() { return *statistics_; }
    /// The next game start goes on with these statistics, as a continued game is still the same game.
    void keepStatistics() { keepStatistics_ = true; }

    /// Seats one more player, unless the name is taken.
    void addPlayer(const std::string& name, bool online = false, const std::string& avatarName = {});
    void removePlayer(const std::string& name);
    bool hasPlayer(const std::string& name) const { return lineup_.indexOf(name).has_value(); }
    /// Gives the first player, and their statistics, the name of the active profile.
    void renameOwnPlayer();

    /// Deals the next card: one of the given kind, or else the online game's next, or else any.
    void getNewCard(std::optional<bool> simple = {}) { rounds_.getNewCard(simple); }
    void cardRotateEffectEnd() { rounds_.cardRotateEffectEnd(); }
    /// From the deal of a card until a grab has decided its round.
    bool isRoundOpen() const { return rounds_.isOpen(); }
    /// For a round in which all who are left hold a figure because another has gone.
    void checkRoundOver() { rounds_.checkRoundOver(); }
    /// For a round that nobody can win any more.
    void closeRound() { rounds_.endRound(); }
    bool isDecidedByKnockout() const { return rounds_.isDecidedByKnockout(); }
    /// In an online room every round, the last too, ends in NEW_ROUND; the table then waits for this call.
    void dealOrEndGame() { rounds_.dealOrEndGame(); }
    /// Stores a game whose outcome is decided, before its last round has played out and its results are shown.
    void settleGame() { ending_.settle(); }
    /// Clears the table without results, and without offering another game.
    void abandonGame();

    void onTableClick(FigureType figure) { grabs_.onTableClick(figure); }
    void touchBegin(const FigureTouch& touch) { grabs_.touchBegin(touch); }
    /// Flies the figure to a player's seat and has the grab judged; `time` replaces the round clock's.
    void giveFigure(int playerIndex, FigureType figure, std::optional<Milliseconds> time = {}) {
        grabs_.giveFigure(playerIndex, figure, time);
    }
    /// Undoes a claim that an online game has refused: the figure stands on the table again, unless somebody holds it.
    void putFigureBack(FigureType figure) { grabs_.putBack(figure); }

private:
    void onGameReset();
    void onGameStarted();
    void onReturnToStartScreen();

    GameView& view_;
    bool gameIsOver_ = false;
    bool keepStatistics_ = false;
    std::optional<GameStatistics> statistics_{std::in_place};
    LayoutController layoutController_;
    Lineup lineup_;
    RoundFlow rounds_;
    GrabInput grabs_;
    GameEnding ending_;
    InGameHints hints_;
    DeviceKeys keys_;
    InteractiveTutorial tutorial_;
    MatchSetup setup_;
};

} // namespace hd
