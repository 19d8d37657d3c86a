/*
 * Builds a single footprint from one picture, flipped and turned for the left or right foot, and
 * lets it appear after a delay that grows with its index.
 */
#include "views/game_view/BackFoot.h"

#include "game/data/Assets.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"

namespace hd {
namespace {

/// How far the toes point outwards, in radians.
constexpr double SPLAY = 0.3;
constexpr Milliseconds STAGGER = 70ms;
constexpr Seconds FADE = 1s;

} // namespace

BackFoot::BackFoot(bool mirrored, int index) {
    setName(std::string(Assets::BACK_FOOT));
    const double side = mirrored ? 1 : -1;
    auto& print = add<Image>(Assets::getReturnTexturFromAtlas(Assets::BACK_FOOT));
    // Before the turn, a print 40 wide sits at x 40 and is flipped when mirrored, or at -40 and
    // unflipped when not.
    print.setScaleX(-side);
    print.setRotation(side * SPLAY);
    print.setPosition(side * print.width(), -print.height() / 2);

    if (index > 0) {
        setVisible(false);
        // Index 0 shows at once, index 3 after 210 ms.
        scheduler().after(*this, STAGGER * index, [this] { setVisible(true); });
    }
}

void BackFoot::startHide(std::function<void()> onComplete) {
    juggler().tween(*this, FADE).to(Prop::alpha, 0).then([this, onComplete = std::move(onComplete)] {
        removeFromParent();
        if (onComplete)
            onComplete();
    });
}

} // namespace hd
