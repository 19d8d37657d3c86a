#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace hd {

class Label;

/// The bonus chain's picture, centred on its origin: a turning ring with the points on it, which shrinks and speeds up
/// among fire-flies as a window runs out.
class BonusRing final : public Sprite {
public:
    BonusRing();

    void showRest();
    /// `spent` is the share of the window that is gone.
    void showWindow(int bonus, double spent);
    void holdFireFlies() { fireFlies_.pause(); }
    /// One frame's turn.
    void turn();

private:
    void shrinkBy(double spent);

    Sprite& container_;
    Image& ring_;
    Label& counter_;
    MovieClip& fireFlies_;
    double speedUp_ = 0;
};

} // namespace hd
