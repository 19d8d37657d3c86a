#pragma once

#include "game/data/FigureType.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hd {

/// One player of the game in hand: a person here or on another device, or, as `AIPlayerData`, a computer player.
class PlayerData : public EventDispatcher {
public:
    // What the player's seat listens to. The first two are raised by every assignment.
    static constexpr Event<int> VIEW_SCORE{"viewScore"};
    static constexpr Event<int> VIEW_BONUS{"viewBonus"};
    /// The player has been put out of the game, or let back in.
    static constexpr Event<> UPDATE_AVATAR{"updateAvatar"};

    explicit PlayerData(std::string playerName = {}, bool online = false);

    /// A right grab wins `weight` cards; a wrong one costs one, if there is one.
    static int getNewScore(int score, bool correct, int weight = 1);

    int id() const { return id_; }
    /// Whether the player sits at another device.
    bool isOnlinePlayer() const { return online_; }
    /// 1 to 4 for a computer player, nothing for a person.
    virtual std::optional<int> aiLevel() const { return std::nullopt; }
    bool isComputer() const { return aiLevel().has_value(); }

    /// The cards won.
    int score() const { return score_; }
    void setScore(int score);
    int bonus() const { return bonus_; }
    void setBonus(int bonus);
    int allScore() const { return score_ + bonus_; }
    /// False once knocked out.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Ends what the player has pending, when the game's players are replaced.
    virtual void destroid() {}
    std::string toString() const;

    std::string name;
    std::string avatarName;
    /// The figure taken in this round; whoever holds one cannot grab again.
    std::optional<FigureType> holdFigure;
    /// Which of the eight places round the screen the player sits at.
    int positionIndexInDeck = 2;
    /// False while the seat is being dragged.
    bool notMove = true;

private:
    int id_;
    bool online_;
    int score_ = 0;
    int bonus_ = 0;
    bool enabled_ = true;
};

using PlayerPtr = std::shared_ptr<PlayerData>;
using PlayerList = std::vector<PlayerPtr>;

} // namespace hd
