#pragma once

#include "game/data/FigurePositions.h"
#include "platform/core/Timer.h"
#include "views/game_view/TableFigure.h"

#include <array>
#include <optional>

namespace hd {

/// The five figures round the card, one of which stirs now and then. Its origin is the middle of the stage.
class GameTable final : public Sprite {
public:
    GameTable();

    /// Nothing until the figures are built.
    TableFigure* getFigure(FigureType type) const;
    /// The figure's foot point in the table's coordinates.
    std::optional<Point> getFigurePosition(FigureType type) const;
    void showAllFigures();

protected:
    /// A figure's picture wins a touch over its neighbour's touch circle.
    DisplayObject* hitContent(Point point) override;

private:
    void build();
    void updatePositions();
    void checkIdleAnimation();

    FigurePositions positions_;
    std::array<Weak<TableFigure>, FigureType::COUNT> figures_;
    Timer idlePause_;
    Timer idleCheck_;
};

} // namespace hd
