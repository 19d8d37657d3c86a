#pragma once

#include "game/data/Clock.h"
#include "game/data/PlayerData.h"
#include "game/utils/StatisticResult.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hd {

/// What every player did in one game. Players are known by name; one that is unknown has done nothing.
/// Grabs go in as milliseconds and come out as seconds.
class GameStatistics {
public:
    struct GrabTime {
        Milliseconds time;
        bool isRight;
    };

    explicit GameStatistics(const PlayerList& players = {});

    void renamePlayer(const std::string& from, const std::string& to);
    void giveAnswer(const std::string& name, bool correct, Milliseconds time);
    void updateCards(const std::string& name, int cards) { records_[name].cards = cards; }
    void updateallScore(const std::string& name, int allScore) { records_[name].allScore = allScore; }

    /// The play time runs from the deal of each card to the end of its round, and not during a pause.
    void start();
    void stop();
    void pause() { playTime_.pauseClock(); }
    void resume();
    /// The game goes on after an offer to continue it: its start moves on by the time until the next card.
    void goOn() { goesOn_ = true; }

    const std::vector<GrabTime>& getGrabsTime(const std::string& name) const { return recordOf(name).grabs; }
    int getCards(const std::string& name) const { return recordOf(name).cards; }
    int getAllScore(const std::string& name) const { return recordOf(name).allScore; }
    int getRight(const std::string& name) const { return tally(name, true).count; }
    int getWrong(const std::string& name) const { return tally(name, false).count; }
    Milliseconds getRightGrabAnswerTimeSum(const std::string& name) const { return tally(name, true).sum; }
    double getAverageAnswerTime(const std::string& name) const { return tally(name).average(); }
    double getAverageRightAnswerTime(const std::string& name) const { return tally(name, true).average(); }
    double getAverageWrongAnswerTime(const std::string& name) const { return tally(name, false).average(); }
    /// Infinite without a grab.
    double getFastestAns(const std::string& name) const { return tally(name).fastest; }
    double getLongestAns(const std::string& name) const { return tally(name).longest; }
    /// Cut to hundredths.
    double getElapsedTime() const;

    StatisticResult getGameResult(const std::string& name) const;

private:
    struct Record {
        std::vector<GrabTime> grabs;
        int cards = 0;
        int allScore = 0;
    };
    struct Tally {
        int count = 0;
        Milliseconds sum{};
        double fastest = std::numeric_limits<double>::infinity();
        double longest = 0;
        double average() const;
    };

    const Record& recordOf(const std::string& name) const;
    /// Over the right grabs, the wrong ones, or all.
    Tally tally(const std::string& name, std::optional<bool> isRight = {}) const;

    std::map<std::string, Record> records_;
    Clock playTime_;
    bool inRound_ = false;
    std::optional<Date> startTime_;
    Date endTime_;
    bool goesOn_ = false;
};

} // namespace hd
