/*
 * Shows a name beside a countdown that a timer drives second by second. Each tick rewrites the
 * text from the timer's count; at the end the row just dispatches REMOVE_PLAYER and leaves its
 * removal to the listener.
 */
#include "game/ui/renderers/RecoveringUserItemRenderer.h"

#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/ui/MainTheme.h"
#include "platform/ui/Label.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

// Two seconds short of the allowance, so the row gives up before the allowance itself ends.
constexpr int SECONDS = static_cast<int>((AppWarp::RECOVERY_ALLOWANCE_TIME - 2s).count());
constexpr double MARGIN = 5;
constexpr StyleNames STYLE = MainTheme::LABEL_SMALL_LIGHT_LEFTALIGNED;

std::string secondsText(int seconds) {
    return localize("connection.seconds_left", std::to_string(seconds));
}

} // namespace

RecoveringUserItemRenderer::RecoveringUserItemRenderer(const std::string& username, double width)
    : Group(Layout::horizontal().withPadding(Insets::all(MARGIN))), name_(add<Label>(username, STYLE)),
      seconds_(add<Label>("", STYLE)), countdown_(*this, 1s, SECONDS, [this] { showSecondsLeft(); }) {
    setWidth(width);
    name_.setOverflow(Overflow::Shrink);
    // Room is kept for the countdown at its starting number, so a long name shrinks instead of
    // pushing the seconds out.
    name_.setWidth(width - 2 * MARGIN - Label::sizeOf(secondsText(SECONDS), STYLE).width);
    // The timer has not started yet; without this call the label would stay empty until the first
    // tick.
    showSecondsLeft();
    countdown_.onComplete([this] { dispatchEvent(REMOVE_PLAYER); });
    countdown_.start();
}

const std::string& RecoveringUserItemRenderer::username() const {
    return name_.text();
}

void RecoveringUserItemRenderer::showSecondsLeft() {
    seconds_.setText(secondsText(SECONDS - countdown_.currentCount()));
}

} // namespace hd
