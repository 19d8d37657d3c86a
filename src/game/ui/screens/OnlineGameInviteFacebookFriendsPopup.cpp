/*
 * Offers a single Facebook button in a group that hangs from the top edge, over a veil that
 * darkens as the group comes down. The number shown_ drives the movement: slideTo tweens it, and
 * at every step drawDefault turns it into a height. Each way out passes through onCloseClick,
 * which plays the slide backwards before the base class may close the popup.
 */
#include "game/ui/screens/OnlineGameInviteFacebookFriendsPopup.h"

#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainTheme.h"
#include "game/ui/control/FacebookButton.h"
#include "game/utils/Facebook.h"
#include "game/utils/FacebookRequestProcessor.h"
#include "platform/display/Juggler.h"
#include "views/game_view/SettingsContainer.h"

namespace hd {

namespace {

constexpr double VEIL_ALPHA = 0.75;
constexpr double TEXT_WIDTH = 0.75; ///< of the popup
constexpr Seconds SLIDE = 1s;
// Of the button size.
constexpr double MARGIN = 0.5;
constexpr double GAP = 0.25;
constexpr double CLOSE_BUTTON = 0.8;

} // namespace

OnlineGameInviteFacebookFriendsPopup::OnlineGameInviteFacebookFriendsPopup()
    : offer_(add<Group>(Layout::vertical(GAP * btnSize).withPadding(Insets::all(MARGIN * btnSize)))),
      text_(offer_.add<Label>(localize("invite_into_game"), MainTheme::LABEL_LARGE_LIGHT_BOLD_CENTERED)) {
    customAnimation = true;
}

void OnlineGameInviteFacebookFriendsPopup::initializeScreen() {
    for (Control* unused : std::initializer_list<Control*>{&btnOk, &header, &subtitle})
        unused->setVisible(false);
    btnClose.setSize(CLOSE_BUTTON * btnSize, CLOSE_BUTTON * btnSize);
    offer_.add<FacebookButton>(localize("facebook.invite.button"))
        .addEventListener(FacebookButton::LOGIN_COMPLETE, this, &OnlineGameInviteFacebookFriendsPopup::invite);

    globalVars().settingsContainer->addEventListener(SettingsContainer::TOGGLED, this, [this] { onCloseClick(); });
    gameSettings().addEventListener(GameSettings::ACTIVE_CONTAINER_CHANGED, this, [this] { onCloseClick(); });
    background.setAlpha(0);
    slideTo(1, Ease::OutBack, [] {});
}

void OnlineGameInviteFacebookFriendsPopup::drawDefault() {
    const double width = size().width;
    // The text is centred, so room for the close button is kept on both sides: with a width of 400
    // and a button of 60 it gets min(300, 280) = 280.
    text_.setMaxWidth(std::min(TEXT_WIDTH * width, width - 2 * btnClose.width()));
    // At 0 the offer lies one full height above the edge, at 1 its top touches it. OutBack runs a
    // little past 1, and std::lerp extrapolates: 1.1 puts an offer 200 high at y = 20 before it
    // settles.
    offer_.setPosition((width - offer_.width()) / 2, std::lerp(-offer_.height(), 0, shown_));
}

void OnlineGameInviteFacebookFriendsPopup::invite() {
    const std::string text = localize("invite_into_game");
    const Value data = Value::map({{"type", FacebookRequestProcessor::REQUEST_TYPE_MULTIPLAYER_ONLINE_FRIENDS_INVITE},
                                   {"roomId", multiplayer().roomId()}});
    Facebook::showRequestDialog(*this, text, text, data, [this](DialogOutcome) { onCloseClick(); });
}

void OnlineGameInviteFacebookFriendsPopup::onCloseClick() {
    // The close button, the two listeners and the end of the dialog can all arrive during the
    // slide out. The disabled state marks that closing has begun, so a second call can't restart
    // it.
    if (!enabled())
        return;
    setEnabled(false);
    setTouchable(false);
    slideTo(0, Ease::InBack, [this] { GenericPopup::onCloseClick(); });
}

void OnlineGameInviteFacebookFriendsPopup::slideTo(double shown, Ease ease, std::function<void()> then) {
    const auto place = [this](double share) {
        shown_ = share;
        drawDefault();
    };
    // A close during the slide in must stop those tweens first, or both pairs would pull at the
    // same values. The new tween starts from the present shown_, so the offer turns back without a
    // jump.
    slide_.cancel();
    juggler().tween(background, SLIDE).ownedBy(slide_).to(Prop::alpha, shown * VEIL_ALPHA);
    juggler().tween(*this, SLIDE).ownedBy(slide_).value(shown_, shown, place).ease(ease).then(std::move(then));
}

} // namespace hd
