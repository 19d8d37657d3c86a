#pragma once

#include "game/data/GameResult.h"
#include "game/ui/control/Panel.h"
#include "platform/display/Image.h"

namespace hd {

/// A player's name, face and total at the end of a game, side by side with whatever else is added to it.
class PlayerPanel final : public Panel {
public:
    PlayerPanel(const FinishedPlayer& player, double faceSide, StyleNames nameStyle = {});

    const Image& face() const { return *face_; }

private:
    Image* face_ = nullptr;
};

} // namespace hd
