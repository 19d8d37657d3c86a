/*
 * Scrolls a strip of two equal pictures and jumps back by one picture's width when it runs out.
 * The strip is built on a start-up event, can be dropped by `removeSky`, and is built again by
 * `update`; `tween` does nothing in between.
 */
#include "views/start_screen_animation/BgSky.h"

#include "event/InitializationProgress.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"

namespace hd {
namespace {

constexpr double VEIL_ALPHA = 0.1;
constexpr Seconds VEIL_FADE_TIME = 3s;

} // namespace

BgSky::BgSky(std::string_view textureName, Depth depth)
    : textureName_(textureName), depth_(depth), parallax_(depth == Depth::Back ? 1 : 2) {
    setName(std::string(textureName));
    InitializationProgress::once(InitializationEvent::START_SKY_INITIALIZATION, this, &BgSky::load);
}

void BgSky::load() {
    buildStrip();
    if (depth_ == Depth::Back)
        InitializationProgress::firstStartScreenStepInitialization();
    else
        InitializationProgress::secondStartScreenStepInitialization();
}

void BgSky::update() {
    // Does nothing while a strip stands or the texture is not loaded, so repeated calls add no
    // extra copies.
    if (numChildren() > 0 || !Assets::isTextureLoaded(textureName_))
        return;
    buildStrip();
    if (depth_ == Depth::Front)
        fadeIn();
}

void BgSky::buildStrip() {
    const Texture texture = Assets::getReturnTexturFromAtlas(textureName_);
    add<Image>(texture);
    add<Image>(texture).setX(texture.width());
    setX(-texture.width());
    // With a bigger side of 1000 and a picture 800 high the scale is 2.5: shown 2000 high, its
    // upper half covers 1000.
    if (depth_ == Depth::Back)
        setScale(std::max(1.0, 2 * GameSettings::getBiggerSide() / texture.height()));
    else
        setAlpha(0);
    // Needs the final scale, and `place` needs this size.
    copy_ = texture.size() * scaleX();
    place(0);
}

void BgSky::tween() {
    if (numChildren() == 0)
        return;
    setX(x() + parallax_);
    // The copies are alike, so the jump is not seen. With a copy 500 wide, 1 becomes -499 and the
    // overshoot is kept.
    if (x() >= 0)
        setX(x() - copy_.width);
}

void BgSky::fadeIn() {
    juggler().removeTweens(*this);
    juggler().tween(*this, VEIL_FADE_TIME).to(Prop::alpha, VEIL_ALPHA);
}

void BgSky::place(double lift) {
    if (depth_ == Depth::Back)
        setY(GameSettings::stageHeight() - copy_.height / 2 - lift);
}

} // namespace hd
