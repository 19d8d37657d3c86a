#pragma once

#include "platform/display/Sprite.h"

namespace hd {

class CastleAnimation;
class CastlePiece;
class EnterGameButtons;
class GreenLightsAnimation;
class HintInStartGame;
class LantersAnimation;

/// The castle with all that belongs to it. It rises once from below the stage, and is zoomed into when a game is
/// entered. Its origin is the middle of the stage's bottom edge.
class Castle final : public Sprite {
public:
    Castle();

    /// The size of the castle's own picture; zero until that has arrived.
    Size castleSize() const;
    /// Where the entries' signs and arrows stand on the stage once the castle has risen, whether it has yet or not.
    std::vector<Rect> signAreas() const;

    void onEnterFrame();
    void enterToGame();
    /// Lets go of the pictures.
    void removeCastle();
    /// Brings back whatever was let go of, and starts the entries, their hints and their lights over.
    void updateShow();

private:
    template <typename Piece>
    Piece& addPiece(Sprite& group);
    void rise();
    void finishRise();
    void layOut();

    std::vector<CastlePiece*> pieces_;
    Sprite& building_; ///< what rises
    Sprite& life_;     ///< what appears once it has risen
    CastleAnimation* art_;
    LantersAnimation* lanterns_;
    GreenLightsAnimation* lights_;
    EnterGameButtons* entries_;
    HintInStartGame* hints_;
};

} // namespace hd
