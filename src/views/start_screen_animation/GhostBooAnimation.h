#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace hd {

class TitleLogo;

/// The storm: with each clap of thunder a ghost flashes up at the next of three spots around the castle, together with
/// the lightning and a faint copy of the title.
class GhostBooAnimation final : public Sprite {
public:
    /// `castleSize` tells the size of the castle's picture, once that has arrived; `signAreas` where on the stage the
    /// entries' signs stand, which the faint title keeps clear of.
    GhostBooAnimation(std::function<Size()> castleSize, std::function<std::vector<Rect>()> signAreas);

    /// One frame of waiting or flickering.
    void nextStep();

private:
    void load();
    void addFaintTitle();
    void startOver();
    void waitAt(int spot, int frames);
    Point spotPosition() const;
    Point titlePosition() const;
    void placeFaintTitle();

    std::function<Size()> castleSize_;
    std::function<std::vector<Rect>()> signAreas_;
    Image& stormLight_;
    Image& ghost_;
    TitleLogo* faintTitle_ = nullptr;
    int spot_ = 0;
    int framesToWait_ = -1; ///< negative while there is no flash to wait for
    int flickersLeft_ = 0;
};

} // namespace hd
