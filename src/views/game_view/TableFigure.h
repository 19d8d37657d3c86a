#pragma once

#include "game/data/FigureType.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace hd {

class FigurePositions;

/// A figure standing in its slot, which raises FIGUR_CLIKED when a finger comes down on it or near it. Its origin is
/// the bottom left corner of its picture, and its name is that of its type.
class TableFigure final : public Sprite {
public:
    TableFigure(FigureType type, const FigurePositions& positions);

    FigureType type() const { return type_; }
    /// Hiding a figure marks it as taken in this round. An undo shows it again, and it stays taken.
    void setVisible(bool visible) override;
    bool taken() const { return taken_; }
    /// Plays its idle act once.
    void playMovie();
    /// The picture without the touch circle, in the table's coordinates.
    Rect pictureBounds() const { return transform().apply(clip_.bounds()); }

protected:
    DisplayObject* hitContent(Point point) override;

private:
    void subscribe();
    void place();
    void onTouch(const Touch& touch);

    FigureType type_;
    const FigurePositions& positions_;
    MovieClip& clip_;
    Image& contactArea_;
    bool taken_ = false;
};

} // namespace hd
