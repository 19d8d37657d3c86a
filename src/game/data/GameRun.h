#pragma once

#include "event/GameBus.h"
#include "game/data/Clock.h"
#include "game/data/PlayerData.h"
#include "game/data/SurvivalClock.h"

#include <optional>
#include <span>
#include <vector>

namespace hd {

/// The rules engine: it accepts the cards that are dealt, judges every grab, and keeps the jackpot and the clocks.
/// GameEvent::ANSWER_GIVEN and SURVIVAL_LEVEL_UP are raised on it.
class GameRun final : public EventDispatcher, public Instance<GameRun> {
public:
    GameRun();

    static GameBus& globalEventDispatcher() { return gameBus(); }
    /// From the start of a game until it has ended or been reset.
    static bool running() { return instance().running_; }
    static void setRunning(bool running) { instance().running_ = running; }
    /// The time since the current card was dealt.
    static Clock& roundTimer() { return instance().roundTimer_; }

    /// Whether the corner menu has paused the game.
    bool paused() const { return paused_; }
    /// The cards dealt in this game.
    const std::vector<CardData>& givenCards() const { return givenCards_; }
    /// Whether a game of a fixed number of cards has dealt them all.
    bool isDeckFinished() const;

    void startNewGame();
    void resetGame();

    /// True when the card has been dealt already and another must be drawn. Otherwise it becomes the current card,
    /// unless the deck is finished, which ends the game.
    bool checkCard(const CardData& card);
    /// Lets every card be dealt again, for a source that has no new one left.
    void beginNewCycle() { cycleStart_ = givenCards_.size(); }
    /// An online room gives the round time that all its devices have agreed on.
    void checkAnswer(FigureType figure, const PlayerPtr& player, std::optional<Milliseconds> roundTime = {});

    /// The jackpot's part in undoing and redoing a round, given every player's change of score in it.
    void removeLastJackPoint(std::span<const int> changes) { jackpot_ -= jackpotChange(changes); }
    void returnLastJackPoint(std::span<const int> changes) { jackpot_ += jackpotChange(changes); }

    /// The Survival clock stands still between rounds, whatever a pause of the game does meanwhile.
    void pauseSingleplayerTimers();
    void resumeSingleplayerTimers();

    /// From the start of a game until its reset.
    bool cardShown = false;
    std::optional<CardData> currentCard;

private:
    static int jackpotChange(std::span<const int> changes);

    void onPaused();
    void onResumed();
    void judgeSurvival(const Answer& answer);
    void judgeHotseat(Answer answer);

    bool running_ = false;
    bool paused_ = false;
    int jackpot_ = 0;
    std::vector<CardData> givenCards_;
    std::size_t cycleStart_ = 0;
    Clock roundTimer_;
    SurvivalClock survivalClock_;
};

} // namespace hd
