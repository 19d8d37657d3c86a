/*
 * Answers the start-up and view-change events with a black cover, a spinner and two logos, and
 * calls back when a fade's time is up so that the waiting side can go on. Missing content ends
 * this cycle: the cover is fixed at full black under a message, and later fade requests are
 * ignored. One layout method places whatever is present from the stage size, and it runs again for
 * each position update.
 */
#include "views/containers/GameConteiner.h"

#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/data/GameSettings.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextField.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/ResourceManager.h"
#include "views/AppleLoader.h"
#include "views/containers/ViewContainers.h"

namespace hd {

namespace {

Texture nativePicture(const std::string& name) {
    return Texture::fromFile(runtime().contentDirectory() / "images/native" / (name + ".webp"), {1 / baseScale()});
}

} // namespace

GameConteiner::GameConteiner()
    : cover_(add<Quad>(1, 1, 0x000000)),
      spinner_(add<AppleLoader>(nativePicture("loader_dot"), nativePicture("loader_ghost"))) {
    cover_.setName("cover");
    GameSettings::setScale(spinner_);
    spinner_.playLoading();
    add<ViewContainers>();
    logo_ = add<Image>(nativePicture("logo_left"));
    partnerLogo_ = add<Image>(nativePicture("logo_right"));
    positionByOrientation();

    using Progress = InitializationProgress;
    Progress::addEventListener(InitializationEvent::SHOW_BLACK_LOCK, this,
                               [this] { fadeCover(1, Progress::showedBlackLock); });
    Progress::addEventListener(InitializationEvent::REMOVE_BLACK_LOCK, this,
                               [this] { fadeCover(0, Progress::removedBlackLock); });
    Progress::addEventListener(InitializationEvent::SHOW_LOADER_LOCK, &spinner_, &AppleLoader::playLoading);
    Progress::addEventListener(InitializationEvent::REMOVE_LOADER_LOCK, this, &GameConteiner::removeLoaderLock);
    Progress::once(InitializationEvent::CONTENT_FAILED, this, &GameConteiner::showFailure);
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this,
                                  &GameConteiner::positionByOrientation);
}

// The latest fade takes the cover over, but one that it overtakes still reports its end.
void GameConteiner::fadeCover(double alpha, void (*onFaded)()) {
    // After a failure the cover must stay black, so a new request neither fades it nor gets its
    // callback.
    if (failure_)
        return;
    juggler().removeTweens(cover_);
    juggler().tween(cover_, SPEED_HIDE_BG).to(Prop::alpha, alpha);
    // Tied to this object rather than to the cover, so removeTweens above leaves earlier calls
    // pending: with requests at 0 s and 0.4 s, the callbacks come at 1 s and 1.4 s.
    juggler().delayCall(*this, SPEED_HIDE_BG, onFaded);
}

void GameConteiner::removeLoaderLock() {
    spinner_.stopLoading();
    // Every REMOVE_LOADER_LOCK comes through here, but the logos are there only for the first,
    // hence the test.
    for (const Weak<Image>& logo : {logo_, partnerLogo_})
        if (logo)
            logo->removeFromParent();
}

void GameConteiner::showFailure(const std::string& path) {
    removeLoaderLock();
    // A fade still running would go on changing the alpha set on the next line.
    juggler().removeTweens(cover_);
    cover_.setAlpha(1);
    auto& text = add<TextField>(localize("error.content_missing", path),
                                TextFormat{.size = 40 * baseScale(), .align = TextAlign::Center});
    // A square measured on the shorter side fits in either orientation: a stage of 1000 by 600
    // gives 540.
    const double room = 0.9 * std::min(GameSettings::stageWidth(), GameSettings::stageHeight());
    text.setRoom({room, room});
    text.alignPivot();
    // Must be set before the layout call, which skips the message while failure_ is empty.
    failure_ = text;
    positionByOrientation();
    Stage::instance().keyboard().take(Key::Back, text, [] { runtime().quit(); });
}

void GameConteiner::positionByOrientation() {
    const Rect stage = Rect::of(Stage::instance().stageSize());
    const Point middle = stage.center();
    cover_.setSize(stage.width, stage.height);
    spinner_.setPosition(middle.x, middle.y + 10);
    if (logo_) {
        // Local bounds times scale leave out the spinner's rotation, so the gap is the same at
        // every step of its turn. With the middle at 500, a spinner 100 wide and a logo 120 wide,
        // the gap is 200: the left logo spans 180 to 300 and the right one starts at 700. One test
        // serves for both logos, as they are removed together.
        const double gap = 2 * spinner_.localBounds().width * spinner_.scaleX();
        logo_->setPosition(middle.x - gap - logo_->width(), middle.y - logo_->height() / 2);
        partnerLogo_->setPosition(middle.x + gap, middle.y - partnerLogo_->height() / 2);
    }
    if (failure_)
        failure_->setPosition(middle);
}

} // namespace hd
