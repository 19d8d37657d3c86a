#pragma once

#include "platform/core/Weak.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace hd {

class Callout;

/// Points the player at the three entries, one after another: each with a swinging arrow and a sign, which can be
/// touched like the entry itself.
class HintInStartGame final : public Sprite {
public:
    HintInStartGame();

    /// One frame of the sequence that shows the hints.
    void nextStep();
    /// Starts the sequence over; the hints then fade in.
    void setDefaultState();
    /// Where the signs and their arrows are, shown or not, in the hints' own coordinates.
    std::vector<Rect> signAreas() const;

private:
    /// In the order in which they appear.
    enum Hint { MULTIPLAYER, SOLO, VS_WORLD, HINT_COUNT };

    struct Pointer {
        Image* arrow = nullptr;
        Image* sign = nullptr;
    };

    bool isLoaded() const { return pointers_.front().arrow != nullptr; }
    void load(const Texture& arrow);
    void showSoloSign();
    void positionByOrientation();
    Point signPosition(Hint hint) const;
    void show(Hint hint);
    void introduceEntries();
    void showCallouts();
    void turnCallouts();

    std::array<Pointer, HINT_COUNT> pointers_;
    int framesToNext_;
    int next_ = 0;
    Weak<Callout> vsWorldCallout_;
    Weak<Callout> multiplayerCallout_;
};

} // namespace hd
