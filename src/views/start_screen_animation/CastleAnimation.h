#pragma once

#include "views/start_screen_animation/CastlePiece.h"

namespace hd {

/// The castle's own picture: its towers on top of its walls.
class CastleAnimation final : public CastlePiece {
public:
    CastleAnimation();

    /// Zero until both halves have first arrived, and the same ever after.
    Size castleSize() const { return size_; }

private:
    void arrived(Image& image) override;

    Size size_;
};

} // namespace hd
