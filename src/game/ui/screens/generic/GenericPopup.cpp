/*
 * Runs a popup through its states: the first draw lays it out and starts the fade in, the end of
 * that fade opens it to touches, and closing fades it out and removes it. With a custom animation
 * both fades are skipped. Layout rests while a fade runs.
 */
#include "game/ui/screens/generic/GenericPopup.h"

#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "platform/display/Juggler.h"

namespace hd {
namespace {

constexpr double VEIL_ALPHA = 0.95;
constexpr Seconds FADE = 0.5s;

} // namespace

GenericPopup::GenericPopup()
    : MenuFrame(VEIL_ALPHA), headerWC(add<Label>("", MainTheme::LABEL_LARGE_WORLD_CUP_CENTERED)) {}

void GenericPopup::onCloseClick() {
    // The state changes before CLOSE is raised, so a second tap, or a listener that closes the
    // popup again, ends here.
    if (std::exchange(state_, State::Closing) == State::Closing) {
        return;
    }
    dispatchEvent(CLOSE);
    if (customAnimation) {
        removeFromParent();
    } else {
        fadeTo(0, [this] { removeFromParent(); });
    }
}

void GenericPopup::onOrientationChange() {
    MenuFrame::onOrientationChange();
    validate();
}

void GenericPopup::initialize() {
    setBackButtonHandler([this] { onCloseClick(); });
    MenuFrame::initialize();
}

void GenericPopup::draw() {
    if (state_ == State::Opening || state_ == State::Closing) {
        return;
    }
    setSize(externalWidth > 0 ? externalWidth : GameSettings::stageWidth(),
            externalHeight > 0 ? externalHeight : GameSettings::stageHeight());
    MenuFrame::draw();

    if (state_ == State::New && !customAnimation) {
        state_ = State::Opening;
        // The alpha that the popup had before its first showing is where the fade in ends.
        const double opaque = alpha();
        setAlpha(0);
        fadeTo(opaque, [this] {
            state_ = State::Open;
            setTouchable(true);
            // Makes up for any layout that draw() skipped during the fade.
            invalidateLayout();
        });
    }
}

double GenericPopup::drawHeader() {
    const double bottom = centerTitle(header, gap);
    const double worldCupBottom = centerTitle(headerWC, gap);
    return header.text().empty() ? worldCupBottom : bottom;
}

void GenericPopup::fadeTo(double target, std::function<void()> then) {
    setTouchable(false);
    // Closing may interrupt the fade in, whose end would otherwise set the state back to Open.
    fade_.cancel();
    juggler().tween(*this, FADE).ownedBy(fade_).to(Prop::alpha, target).ease(Ease::In).then(std::move(then));
}

} // namespace hd
