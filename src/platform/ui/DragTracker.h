#pragma once

#include "platform/core/Time.h"

#include <deque>

namespace hd {

/// Follows one finger along one axis: whether it drags rather than taps, how far it has come, and how fast it goes.
class DragTracker {
public:
    DragTracker(int finger, double place, Seconds time);

    int finger() const { return finger_; }
    void moveTo(double place, Seconds time);

    bool isDragging() const { return dragging_; }
    void startDragging() { dragging_ = true; }
    double distance() const { return samples_.back().place - start_; }
    /// In points a second, over the last moments; 0 for a finger that has come to rest.
    double velocity() const;

private:
    struct Sample {
        double place;
        Seconds time;
    };

    int finger_;
    double start_;
    std::deque<Sample> samples_;
    bool dragging_ = false;
};

} // namespace hd
