#pragma once

#include "game/data/ImageInCard.h"
#include "platform/core/Owner.h"
#include "platform/display/Texture.h"

#include <memory>

namespace hd {

/// Makes the faces of cards. The layers of the ten pair drawings are baked into an in-game atlas, so nothing has to be
/// rendered or released when the table is entered or left.
class CardImgs final : public Owner {
public:
    /// Reports to the table's second build step when that begins.
    CardImgs();

    /// The two figures alone, in the size of a card.
    static std::unique_ptr<ImageInCard> getCardImage(const CardData& card);
    /// Background, frame and figures as one picture, for the menus.
    static Texture getWholeCard(const CardData& card);
};

} // namespace hd
