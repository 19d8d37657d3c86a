#pragma once

#include "game/data/GameResult.h"
#include "platform/display/Image.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"

#include <span>

namespace hd {

/// The tile of a player who has not won: name, face and total.
class PlayerResultItemRenderer final : public ItemRenderer {
public:
    PlayerResultItemRenderer(double slotSize, double spacing);

    /// The names of one row share a size: the largest at which the longest of them fits its tile.
    static SharedFormat nameFormatFor(std::span<const std::string> names, double slotSize);
    void setData(const FinishedPlayer& player, const SharedFormat& nameFormat);

private:
    const double slotSize_;
    Label* name_ = nullptr;
    Image* face_ = nullptr;
    Label* score_ = nullptr;
};

} // namespace hd
