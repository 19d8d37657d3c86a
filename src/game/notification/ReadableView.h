#pragma once

#include "platform/display/Geometry.h"

#include <vector>

namespace hd {

class DisplayObject;

/// What a player can make out on the screen now: the signs, that is the texts, the buttons, which are read by their
/// pictures, the rows of a picture and its words, and the notes with their paper, that are shown and not cut off, above
/// the last veil that darkens the whole screen; and whether the black cover hides everything. Pop-ups look at it to
/// keep off what must be read.
class ReadableView {
public:
    /// The screen as it was last drawn. Pop-ups are left out, since they keep off each other's texts by their turns.
    static ReadableView look();

    /// Nothing of the game can be seen.
    bool covered() const { return covered_; }
    /// In stage coordinates.
    const std::vector<Rect>& signs() const { return signs_; }
    bool hidesSign(const Rect& area) const;
    /// Shown, and not under a veil.
    bool inView(const DisplayObject& object) const;

private:
    struct Walk;

    bool covered_ = false;
    std::vector<Rect> signs_;
    /// What is drawn above the last veil, in order.
    std::vector<const DisplayObject*> inView_;
};

} // namespace hd
