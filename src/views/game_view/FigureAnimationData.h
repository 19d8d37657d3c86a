#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

#include <functional>

namespace hd {

class TableFigure;

/// The stand-in for one figure while that is off the table. Its pictures are made once and serve for every grab.
class FigureAnimationData final : public Sprite {
public:
    enum class State { No, Waiting, Running, Ended, Appearing };

    FigureAnimationData(TableFigure& figure, std::function<void()> onLanded);

    State state() const { return state_; }

    void wait(Point tablePoint);
    void fly(Point tablePoint, Point seatPoint);
    void setEndPosition(Point seatPoint);
    /// Vanishes from the seat while the table figure fades in, each in a puff.
    void startReturn();
    bool returnPlaying() const;
    /// Ends whatever is under way, silently.
    void hide();

private:
    void leaveTable(Point tablePoint);
    void standOn(Point tablePoint);
    void followTable();
    void flyTo(Point seatPoint);
    void placeAtSeat(Point topLeft, double scale);
    Point perchAt(Point seatPoint) const;

    TableFigure& figure_;
    std::function<void()> onLanded_;
    MovieClip& moving_;
    Image& endStill_;
    MovieClip& disappearance_;
    MovieClip& appearance_; ///< on the table's layer, beneath the card and the seats
    State state_ = State::No;
};

} // namespace hd
