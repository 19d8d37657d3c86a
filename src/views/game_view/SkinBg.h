#pragma once

#include "game/data/Skin.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <string_view>

namespace hd {

class DropsAnimation;
class Texture;

/// One room of the castle, centred on its origin: a picture and, in the vault, the drips.
class SkinBg final : public Sprite {
public:
    explicit SkinBg(Skin skin) : skin_(skin) {}

    static std::string_view pictureOf(Skin skin);

    /// Calls back when the picture is in place: at once if it is cached.
    void load(std::function<void()> onLoaded);
    bool loaded() const { return numChildren() > 0; }
    void nextStep();
    /// Leaves the tree and releases the picture.
    void destroy();

private:
    void addSkinToStage(Texture picture);

    Skin skin_;
    Weak<DropsAnimation> drops_;
};

} // namespace hd
