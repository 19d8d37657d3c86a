#pragma once

#include "platform/display/Image.h"
#include "views/game_view/CardInTable.h"

namespace hd {

/// The card of the round, which shows its back or its face. Its position is the card's centre, and its horizontal
/// scale is what a flip changes.
class CardPlace final : public Sprite {
public:
    CardPlace();

    /// Whether the face is the side shown; false before the table is built.
    static bool cardVisible();
    /// Changes the flag alone, and not the side shown.
    static void setCardVisible(bool visible);

    /// Shows the face or the back.
    void showCardObject(bool show);
    /// Lays the card flat with that side up, without a flip.
    void turn(bool faceUp);
    /// Changes the face, whichever side is shown.
    void updateCard(const CardData& card) { face_.update(card); }
    const CardInTable& face() const { return face_; }

private:
    void updatePosition();

    Image& back_;
    CardInTable& face_;
    bool cardVisible_ = false;
};

} // namespace hd
