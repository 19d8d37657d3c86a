#pragma once

#include "views/start_screen_animation/CastlePiece.h"

namespace hd {

/// The trees on either side of the castle.
class ForestAnimation final : public CastlePiece {
public:
    ForestAnimation();

private:
    void arrived(Image& image) override;
};

} // namespace hd
