#pragma once

#include "game/data/GameResult.h"
#include "platform/display/Image.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"

namespace hd {

/// The tile of a player who has not won: name, face and total.
class PlayerResultItemRenderer final : public ItemRenderer {
public:
    PlayerResultItemRenderer(double slotSize, double spacing);

    void setData(const FinishedPlayer& player);

private:
    const double slotSize_;
    Label* name_ = nullptr;
    Image* face_ = nullptr;
    Label* score_ = nullptr;
};

} // namespace hd
