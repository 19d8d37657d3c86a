/*
 * Runs the storm as a loop that nextStep drives frame by frame: a wait, a flicker with thunder,
 * then a fade whose end calls waitAt for the next spot. framesToWait_, flickersLeft_ and spot_
 * hold the loop's state. The loop stands still until the pictures it measures have loaded and
 * startOver is called. The castle's size and the signs' areas are asked for anew at each wait, so
 * changes in them are picked up there.
 */
#include "views/start_screen_animation/GhostBooAnimation.h"

#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"
#include "platform/display/Juggler.h"
#include "views/start_screen_animation/TitleLogo.h"

namespace hd {
namespace {

constexpr int FIRST_WAIT_FRAMES = 12;
constexpr int WAIT_FRAMES = 100;
constexpr int FLICKER_FRAMES = 4;
constexpr Seconds FADE_TIME = 2s;
constexpr double TITLE_SHARE = 0.8; ///< of the shorter side, where the sky has room
constexpr double SHRINK = 0.9;
constexpr int MOST_SHRINKS = 16;
constexpr double SIGN_MARGIN = 24; ///< design units, which the arrows swing within

/// How far above the stage's bottom edge the ghost's top is, in heights of the castle and of the ghost.
struct Altitude {
    double castles;
    double ghosts;
};

struct Spot {
    double stageWidths; ///< with `ghostWidths`, the x of the ghost's leading edge
    double ghostWidths;
    Altitude narrow; ///< on a stage narrower than the castle
    Altitude wide;
    bool mirrored;
    std::string_view sound;
};

// With a stage 1000 wide and a ghost 200 wide, x comes to 800, 375 and 200. The last ghost is
// mirrored and reaches from 200 back to the left edge.
constexpr std::array<Spot, 3> SPOTS{{
    {1, -1, {1, 1}, {7.0 / 8, 0}, false, SoundController::THUNDER3},
    {0.5, -5.0 / 8, {1, 3}, {1, 1}, false, SoundController::THUNDER2},
    {0, 1, {1, 2}, {1, 0}, true, SoundController::THUNDER1},
}};

double shorterSide() {
    return std::min(GameSettings::stageWidth(), GameSettings::stageHeight());
}

void countPicture() {
    InitializationProgress::secondStartScreenStepInitialization();
    InitializationProgress::ghostStormCastleInit();
}

} // namespace

GhostBooAnimation::GhostBooAnimation(std::function<Size()> castleSize, std::function<std::vector<Rect>()> signAreas)
    : castleSize_(std::move(castleSize)), signAreas_(std::move(signAreas)), stormLight_(add<Image>()),
      ghost_(add<Image>()) {
    setVisible(false);
    ghost_.setName("stormGhost");
    InitializationProgress::once(InitializationEvent::START_SCREEN_CONTENT_INITIALIZATION, this,
                                 &GhostBooAnimation::load);
    InitializationProgress::once(InitializationEvent::GAME_NAME_ANIMATION_STARTED, this,
                                 &GhostBooAnimation::addFaintTitle);
    // The layout listener is added only now, because startOver divides by the width of the ghost's
    // texture and asks for the castle's size.
    InitializationProgress::once(InitializationEvent::LOADED_GHOST_STORMLIGHT_CASTLE, this, [this] {
        startOver();
        GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this,
                                      &GhostBooAnimation::startOver);
    });
}

void GhostBooAnimation::load() {
    for (const auto& [image, name] : {std::pair(&stormLight_, Assets::STORM_LIGHT), {&ghost_, Assets::GHOST_BOO}}) {
        Assets::getTexturFromAtlas(*this, name, [image = image](Texture texture) {
            image->setTexture(std::move(texture));
            countPicture();
        });
    }
}

void GhostBooAnimation::addFaintTitle() {
    faintTitle_ = &add<TitleLogo>();
    faintTitle_->setName("faintTitle");
    faintTitle_->setAlpha(0.35);
    faintTitle_->setVisible(false);
}

void GhostBooAnimation::startOver() {
    // The light stays at the top of a stage at least 1900 design units high and is pushed up on a
    // lower one. At a base scale of 0.5, a stage 800 high gives a y of -150.
    stormLight_.setPosition(GameSettings::stageWidth() / 2 + 130 * baseScale(),
                            std::min(0.0, GameSettings::stageHeight() - 1900 * baseScale()));
    waitAt(0, FIRST_WAIT_FRAMES);
}

void GhostBooAnimation::waitAt(int spot, int frames) {
    // A fade still under way would go on lowering the alpha and, at its end, skip to another spot.
    juggler().removeTweens(*this);
    setVisible(false);
    setAlpha(1);
    spot_ = spot % static_cast<int>(SPOTS.size());
    framesToWait_ = frames;
    flickersLeft_ = FLICKER_FRAMES;

    // The ghost is never enlarged, and takes up at most 0.6 of the shorter side: with a side of
    // 600 and a texture 720 wide, the scale is 0.5. This has to come before spotPosition, which
    // uses the scaled size, and it also undoes the mirroring of the spot before.
    ghost_.setScale(std::min(1.0, 0.6 * shorterSide() / ghost_.texture().width()));
    ghost_.setPosition(spotPosition());
    if (SPOTS[spot_].mirrored)
        ghost_.setScaleX(-ghost_.scaleX());
    // The first waits can come before the title has been created. It is then placed and shown from
    // the next wait on.
    if (faintTitle_) {
        placeFaintTitle();
        faintTitle_->setVisible(true);
    }
}

Point GhostBooAnimation::spotPosition() const {
    const Spot& spot = SPOTS[spot_];
    const Size castle = castleSize_();
    // Half a pixel keeps rounding from deciding for a stage that is exactly as wide as the castle.
    const Altitude altitude = GameSettings::stageWidth() + 0.5 < castle.width ? spot.narrow : spot.wide;
    const double x = spot.stageWidths * GameSettings::stageWidth() + spot.ghostWidths * ghost_.width();
    const double y = GameSettings::stageHeight() - altitude.castles * castle.height - altitude.ghosts * ghost_.height();
    return {std::max(x, 0.0), std::max(y, 0.0)};
}

// The title keeps away from the ghost: top left for the first spot, otherwise top right, or below
// the ghost on a tall stage.
Point GhostBooAnimation::titlePosition() const {
    if (spot_ == 0)
        return {};
    const double rightmost = GameSettings::stageWidth() - faintTitle_->width();
    if (GameSettings::stageHeight() <= GameSettings::stageWidth())
        return {rightmost, 0};
    // The inner max keeps the upper limit from dropping below 0 when the title is wider than the
    // stage, as std::clamp needs ordered limits.
    return {std::clamp((width() - faintTitle_->width()) / 2, 0.0, std::max(rightmost, 0.0)), ghost_.bounds().bottom()};
}

// In its corner the title would lie behind an entry's sign on most screens, so it grows no larger than the sky there
// leaves it.
void GhostBooAnimation::placeFaintTitle() {
    std::vector<Rect> keepClear = signAreas_();
    for (Rect& area : keepClear) {
        // The areas are given in stage coordinates, while the title's bounds are in those of this
        // sprite.
        const Rect here = globalTransform().inverted().apply(area);
        const double margin = SIGN_MARGIN * baseScale();
        area = {here.x - margin, here.y - margin, here.width + 2 * margin, here.height + 2 * margin};
    }
    double width = TITLE_SHARE * shorterSide();
    // Tries up to 17 widths, each nine tenths of the last: for a shorter side of 600 they run 480,
    // 432, 388.8 and so on to about 89. The position depends on the width, so it is set again each
    // time. If no width clears the signs, the smallest stays.
    for (int shrink = 0; shrink <= MOST_SHRINKS; ++shrink, width *= SHRINK) {
        faintTitle_->fitWidth(width);
        faintTitle_->setPosition(titlePosition());
        const Rect title = faintTitle_->bounds();
        if (std::ranges::none_of(keepClear, [&](const Rect& area) { return area.intersects(title); }))
            return;
    }
}

void GhostBooAnimation::nextStep() {
    if (framesToWait_ > 0) {
        --framesToWait_;
    } else if (framesToWait_ == 0 && flickersLeft_ > 0) {
        // The comparison sees the count before it drops, so the thunder sounds on the first of the
        // four flickers only.
        if (flickersLeft_-- == FLICKER_FRAMES)
            SoundController::playSound(SPOTS[spot_].sound);
        setVisible(!visible());
    } else if (framesToWait_ == 0) {
        // A negative count makes further calls do nothing until the fade ends and waitAt sets a
        // new one.
        framesToWait_ = -1;
        setVisible(true);
        juggler().tween(*this, FADE_TIME).to(Prop::alpha, 0).then([this] { waitAt(spot_ + 1, WAIT_FRAMES); });
    }
}

} // namespace hd
