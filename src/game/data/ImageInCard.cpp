/*
 * Builds the picture of a card's figure pair as a stack of atlas layers, added from back to front
 * so that later ones cover earlier ones.
 */
#include "game/data/ImageInCard.h"

#include "game/data/Assets.h"
#include "platform/display/Image.h"

#include <fmt/format.h>

namespace hd {

ImageInCard::ImageInCard(const CardData& card) : card_(card) {
    const auto& [first, second] = card.types();
    const std::pair<std::string_view, Rgb> backToFront[] = {{"shadow", 0xFFFFFF},
                                                            {first.name, card.colors()[0].num},
                                                            {second.name, card.colors()[1].num},
                                                            {"outline", 0xFFFFFF},
                                                            {"highlight", 0xFFFFFF}};
    // A part that yields no texture is skipped. Only the two figure layers take the card's
    // colours; the other three get white.
    for (const auto& [part, tint] : backToFront)
        if (Texture layer =
                Assets::getReturnTexturFromAtlas(fmt::format("card_{}_{}_{}", first.name, second.name, part)))
            add<Image>(std::move(layer)).setColor(tint);
}

} // namespace hd
