#pragma once

#include "event/GameActionsEvents.h"
#include "game/data/AIPlayerLevel.h"
#include "game/data/PlayerData.h"
#include "platform/core/Timer.h"

namespace hd {

/// A player that grabs by itself. For each card it decides at once whether it will be right, thinks for a while, and
/// then raises GameEvent::AI_ANSWERED on itself. It never reaches for a figure that somebody has taken or is dragging.
class AIPlayerData final : public PlayerData {
public:
    AIPlayerData(std::string playerName, int level);

    std::optional<int> aiLevel() const override { return level_->level; }

    void getCard(const CardData& card);
    void destroid() override;

private:
    void startThinking();
    void pauseThinking() { timer_.stop(); }
    void resumThinking();
    void grab();
    void aimAtAnyFreeFigure();
    bool isTargetFree() const;

    void onFigureCaptured(const FigureType& figure);
    void onFigureReleased(const FigureType& figure);
    void onRoundOver();
    void onLevelChange(const AiLevelChange& change);

    const AIPlayerLevel* level_;
    Timer timer_;
    Seconds thinkTime_{};
    bool thinking_ = false;
    bool meansRight_ = false;
    std::optional<FigureType> target_;
    std::vector<FigureType> freeFigures_;
};

} // namespace hd
