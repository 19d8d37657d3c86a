#pragma once

#include "platform/core/Value.h"

#include <string>
#include <vector>

namespace hd {

/// The best results of one game mode on this device, best first, kept by `DB`.
class FScoreboard {
public:
    static constexpr int TOP_TEN = 10;
    /// Before the id, in the name of a board's file.
    static constexpr std::string_view KEY_PREFIX = "board_";

    struct Entry {
        int score = 0;
        double time = 0; ///< seconds
        int right = 0;
        std::string name;
    };

    /// A `maxScores` of 0 or less is no limit.
    explicit FScoreboard(std::string_view id, int maxScores = 0);

    /// Of equal scores the older stays ahead.
    void addScore(const Entry& entry);
    /// Whether the score reaches any of the entries.
    bool canSubmitScore(int score) const;

    int total() const { return static_cast<int>(records_.size()); }
    Entry getScore(int index) const;
    std::vector<Entry> scores() const;

private:
    void store();

    std::string key_;
    int maxScores_;
    Value stored_;
    Value::List records_;
};

} // namespace hd
