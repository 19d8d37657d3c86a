#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace hd {

/// The game's name, put together from its two halves. The title's atlas must be loaded.
class TitleLogo final : public Sprite {
public:
    TitleLogo();

    Image& haunt() { return haunt_; }
    Image& dash() { return dash_; }

    /// Scales it evenly and returns its new size. Both go by the halves at rest, wherever they have slid to.
    Size fitWidth(double width);

private:
    Image& haunt_;
    Image& dash_;
    Size restingSize_;
};

} // namespace hd
