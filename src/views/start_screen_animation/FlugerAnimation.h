#pragma once

#include "views/start_screen_animation/CastlePiece.h"

namespace hd {

/// The weather vane, which has one picture for a wide screen and another for a tall one.
class FlugerAnimation final : public CastlePiece {
public:
    FlugerAnimation();

private:
    void arrived(Image& image) override;
    void chooseVane();
};

} // namespace hd
