/*
 * Works out which rows of a round's board the player sees and how many rating points the place
 * earns. The constructor looks the player up once, and the zero-based position it stores decides
 * the rest. The top block's size serves both the list and the bonus, so a player on the board gets
 * a bonus exactly when the list needs no second part.
 */
#include "game/multiplayer/world/RoundRanking.h"

#include <algorithm>
#include <cmath>

namespace hd {

namespace {

constexpr int SMALLEST_TOP_BLOCK = 20;
constexpr double ENTRIES_PER_TOP_ROW = 10;
/// So many rows stand before the player's, and as many from it on.
constexpr int NEIGHBOURS = 10;
constexpr double LOWEST_MEAN_RATING = 1500;

} // namespace

RoundRanking::RoundRanking(std::vector<Entry> entries, const std::string& player) : entries_(std::move(entries)) {
    if (const auto own = std::ranges::find(entries_, player, &Entry::name); own != entries_.end())
        position_ = static_cast<int>(own - entries_.begin());
}

std::optional<int> RoundRanking::place() const {
    return position_ ? std::optional(*position_ + 1) : std::nullopt;
}

std::vector<RankData> RoundRanking::rows() const {
    std::vector<RankData> rows;
    const auto add = [&](int first, int end) {
        for (int position = first; position < end; ++position) {
            const Entry& entry = entries_[position];
            rows.push_back({std::to_string(position + 1), entry.name, std::to_string(entry.score)});
        }
    };
    add(0, topRows());
    // An empty optional compares less than any number, so a player who is not on the board gets
    // the top block alone.
    if (position_ >= topRows()) {
        rows.push_back({"", "...", "", false});
        // With 500 entries the top block has 50 rows. For position 55 the neighbours would begin
        // at 45, inside the block, so the part runs from position 50 to 64 and no row appears
        // twice.
        add(std::max(*position_ - NEIGHBOURS, topRows()), std::min(*position_ + NEIGHBOURS, size()));
    }
    return rows;
}

std::optional<int> RoundRanking::bonus(int rank, int rating) const {
    if (!position_ || *position_ >= topRows())
        return std::nullopt;
    double scores = 0;
    double ratings = 0;
    for (const Entry& entry : entries_) {
        scores += entry.score;
        ratings += entry.rating;
    }
    const double meanScore = scores / size();
    // Players without a rating enter the sum as 0; the floor keeps them from pulling the mean
    // below 1500.
    const double meanRating = std::max(ratings / size(), LOWEST_MEAN_RATING);
    // With 100 entries the block is 20. Rank 4, twice the mean score and a rating equal to the
    // mean give 1 + 5 * 2 * 1 * 0.99 = 10.9, so 11 points.
    const double earned =
        1 + topBlock() / rank * (entries_[*position_].score / meanScore) * (meanRating / rating) * (1 - 1.0 / size());
    // A round in which nobody has scored has no mean to be measured against.
    return std::isnan(earned) ? 0 : static_cast<int>(std::lround(std::clamp<double>(earned, 0, MAX_BONUS)));
}

double RoundRanking::topBlock() const {
    return std::max<double>(std::min(size(), SMALLEST_TOP_BLOCK), size() / ENTRIES_PER_TOP_ROW);
}

int RoundRanking::topRows() const {
    // The list rounds a fraction up, while the bonus uses it as it is: 205 entries make a block of
    // 20.5 and 21 rows.
    return static_cast<int>(std::ceil(topBlock()));
}

} // namespace hd
