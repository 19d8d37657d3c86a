#pragma once

#include "event/ButtonActionEvents.h"
#include "event/GameEvent.h"
#include "platform/core/Owner.h"

#include <array>
#include <optional>
#include <span>

namespace hd {

class GameView;
class RoundFlow;

/// Turns taps, flicks and the computer players' decisions into grabs, and hands the figures out.
class GrabInput final : public Owner {
public:
    GrabInput(GameView& view, const RoundFlow& rounds);

    /// The seat that a flick points at most nearly; of two as near, the first.
    static std::size_t seatAimedAt(Point from, Point to, std::span<const Point> seats);

    /// Of these two, the first acts in tap mode and the second in swipe mode.
    void onTableClick(FigureType figure);
    void touchBegin(const FigureTouch& touch);

    void giveFigure(int playerIndex, FigureType figure, std::optional<Milliseconds> time);
    void putBack(FigureType figure);
    /// Forgets the swipes under way.
    void reset();

private:
    /// A figure under a finger.
    struct DraggedFigureData {
        DraggedFigureData(int finger, Point from, Milliseconds now) : id(finger), start(from), began(now) {}
        int id;
        Point start;
        Milliseconds began;
        Scope window;
    };

    void touchEnd(const Touch& touch);
    void endSwipe(FigureType figure, const Touch& touch);
    void dropSwipes();
    void listenToComputers();
    void grabAtOnce(FigureType figure, const std::shared_ptr<PlayerData>& player);
    void handOver(const Grab& grab);

    GameView& view_;
    const RoundFlow& rounds_;
    std::array<std::optional<DraggedFigureData>, FigureType::COUNT> dragged_;
    Scope computers_;
};

} // namespace hd
