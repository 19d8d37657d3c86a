#pragma once

#include "platform/display/Sprite.h"

#include <string>

namespace hd {

class Image;
class Label;

/// The plates of a seat: the points above its origin, within a fan of the cards won, and the name below.
class AvatarProgress final : public Sprite {
public:
    explicit AvatarProgress(const std::string& playerName);

    void setPlayerName(const std::string& name);
    int cardCount() const { return cardCount_; }
    void setCardCount(int count);
    /// Bonus points count on the plate, but are no cards.
    void setBonus(int bonus);
    /// Swells and shrinks again, with the points plate tinted meanwhile.
    void animateScores(Seconds duration, Rgb tint, double scale);

private:
    void showPoints();

    Sprite& fan_;
    // Both plates come before both labels: they share one texture, and the labels another, so that the seat is drawn
    // in two calls rather than four.
    Image& pointsPlate_;
    Image& namePlate_;
    Label& points_;
    Label& name_;
    int cardCount_ = 0;
    int bonus_ = 0;
};

} // namespace hd
