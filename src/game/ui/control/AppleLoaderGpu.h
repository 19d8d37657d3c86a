#pragma once

#include "game/ui/MainUI.h"
#include "views/AppleLoader.h"

namespace hd {

/// The menus' spinner, which hangs from its origin by half its radius. Its owner shows, hides and scales it.
class AppleLoaderGpu final : public Sprite {
public:
    explicit AppleLoaderGpu(Rgb color = 0xFFFFFF, double radius = 100, int segments = 12,
                            Milliseconds rotationSpeed = 80ms)
        : ring_(add<AppleLoader>(MainUI::texture("loader_dot"), MainUI::texture("loader_ghost"), color, radius,
                                 segments, rotationSpeed)) {
        setName("spinner");
        setTouchable(false);
        ring_.setY(radius / 2);
    }

    void playLoading() { ring_.playLoading(); }
    void stopLoading() {
        ring_.stopLoading();
        ring_.setVisible(true);
    }

    /// Puts the middle of the ring at a point of the parent.
    void centerAt(Point point) { setPosition(point - ring_.position() * scaleY()); }

private:
    AppleLoader& ring_;
};

} // namespace hd
