/*
 * Shows the offer as two groups that slide in over a veil, lets the player spend or earn lives
 * through AppsUtil, and turns the choice into one event. decide() takes the first decision and
 * starts the way out; settle() sends the event, and sends it once because it leaves state_ at
 * Settled. Declining settles at once, while continuing settles when the closing slide has ended
 * and the screen is removed. The slides share shown_, which drawDefault() turns into positions,
 * and slide_, which owns their tweens so that a new slide replaces the running one.
 */
#include "game/ui/screens/SaveMeScreen.h"

#include "event/GameBus.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/FacebookInviteButton.h"
#include "game/utils/Ads.h"
#include "game/utils/AppsUtil.h"
#include "platform/core/Random.h"
#include "platform/display/Juggler.h"
#include "platform/ui/Button.h"
#include "views/game_view/SettingsContainer.h"

namespace hd {

namespace {

constexpr double VEIL_ALPHA = 0.75;
constexpr double NO_LIVES_ALPHA = 0.5;
constexpr double MARGIN = 0.25;          ///< of the button size
constexpr double BUTTON_DISTANCE = 0.05; ///< of the height
constexpr Seconds SLIDE = 1s;
constexpr Seconds VEIL_FADE = 0.5s;
/// The longest that the veil waits for the results, which come in 2.5 s after the decline.
constexpr Seconds RESULTS_WAIT = 3s;
/// A tap on the button while no life is left makes its words blink.
constexpr double NUDGE_ALPHA = 0.3;
constexpr Seconds NUDGE = 0.15s;

constexpr double PROBABILITY_VIDEO_AD = 0.75;
constexpr int LIVES_FOR_INVITING = 5;

} // namespace

// addLives() reads avatarName_ and fills top_, so both must stay declared before lives_ in the
// class.
SaveMeScreen::SaveMeScreen(std::string avatarName)
    : avatarName_(std::move(avatarName)), top_(add<SignRow>()), lives_(addLives(top_)),
      saveMeButton_(add<Button>(localize("save_me"), MainTheme::BUTTON_GREEN_BIG)),
      noLives_(add<Label>("", MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED)),
      bottom_(add<Group>(Layout::vertical(MARGIN * btnSize))) {}

void SaveMeScreen::initializeScreen() {
    for (ImageButton* button : {&btnOk, &btnBack, &btnHome})
        button->setVisible(false);
    minHolesCnt = maxHolesCnt = 0;
    lives_.setName("lives");
    noLives_.setName("noLives");
    // The offers come before updateLives(), whose words for an empty stock of lives depend on
    // whether bottom_ has any children.
    addOffers();
    updateLives();

    saveMeButton_.onTriggered(this, &SaveMeScreen::onSaveMeClick);
    // Toggling the settings or changing the active container counts as declining. Once a decision
    // has been taken, decide() ignores both.
    globalVars().settingsContainer->addEventListener(SettingsContainer::TOGGLED, this, [this] { onCloseClick(); });
    gameSettings().addEventListener(GameSettings::ACTIVE_CONTAINER_CHANGED, this, [this] { onCloseClick(); });
    openAnimation();
}

Label& SaveMeScreen::addLives(SignRow& row) {
    row.setLayout(Layout::horizontal(MARGIN * btnSize));
    row.add<Image>(MainUI::faceTexture(avatarName_));
    return row.add<Label>("", MainTheme::LABEL_LARGER_LIGHT_BOLD);
}

void SaveMeScreen::addOffers() {
    const bool canRate = AppsUtil::canBeRated() && !AppsUtil::isAppAlreadyRated();
    const bool canInvite = FacebookButton::isSupported() && !FacebookInviteButton::isFriendsInvited();
    const bool hasOthers = canRate || canInvite;
    // With nothing else to offer, an available video is taken without a draw. If rating or
    // inviting is possible too, the video gets the place with a chance of 0.75 and then stands
    // alone.
    if (globalVars().showAd && Ads::RVpresent() && (!hasOthers || rng().chance(PROBABILITY_VIDEO_AD)))
        return addVideoOffer();
    // One bonus row heads whatever buttons follow. With both rating and inviting, bottom_ has
    // three children, and removeOffer() relies on this layout.
    if (hasOthers)
        addLives(bottom_.add<SignRow>()).setText(localize("lives_won.five"));
    if (canRate) {
        auto& rate = bottom_.add<Button>(localize("rate"));
        rate.onTriggered(this, [this, &rate] { onRateClick(rate); });
    }
    if (canInvite)
        addInviteOffer();
}

void SaveMeScreen::addVideoOffer() {
    Ads::preloadIT();
    addLives(bottom_.add<SignRow>()).setText(localize("lives_won.one"));
    auto& video = bottom_.add<Button>(localize("free"), MainTheme::BUTTON_PURPLE_ICON_YOUTUBE);
    video.onTriggered(this, [this, &video] { onFreeClick(video); });
}

void SaveMeScreen::addInviteOffer() {
    auto& invite = bottom_.add<FacebookInviteButton>();
    invite.addEventListener(FacebookInviteButton::DIALOG_ENDED, this, [this, &invite](DialogOutcome outcome) {
        // Only a finished dialog earns the lives; any other outcome leaves the offer to be tried
        // again. The lives are stored first because removeOffer() refreshes the label.
        if (outcome == DialogOutcome::Finished) {
            AppsUtil::setLives(AppsUtil::getLives() + LIVES_FOR_INVITING);
            removeOffer(invite);
        }
    });
}

void SaveMeScreen::removeOffer(Control& button) {
    button.removeFromParent();
    // A bonus row without a button would promise lives that nothing can earn. From a row and two
    // buttons, the first use leaves two children and the second leaves one, which is the row, so
    // the group is emptied.
    if (const bool onlyBonusRowLeft = bottom_.numChildren() == 1; onlyBonusRowLeft)
        bottom_.removeChildren();
    updateLives();
}

void SaveMeScreen::updateLives() {
    const bool hasLives = AppsUtil::getLives() > 0;
    lives_.setText(localize("lives_left", AppsUtil::getLives()));
    saveMeButton_.setAlpha(hasLives ? 1 : NO_LIVES_ALPHA);
    noLives_.setVisible(!hasLives);
    // While an offer is still there the words differ from those for a player who has no way left
    // to earn a life.
    noLives_.setText(localize(bottom_.numChildren() > 0 ? "save_me.no_lives" : "save_me.no_lives_left"));
    invalidate();
}

void SaveMeScreen::drawDefault() {
    const auto [width, height] = size();
    const double margin = MARGIN * btnSize;
    // At 0 the groups lie just outside the top and bottom edges, at 1 they stand a margin inside.
    // With a height of 600, a margin of 20 and a bottom group 100 high, its y runs from 600 to
    // 480. The Back easings carry shown_ outside 0 to 1, and std::lerp extrapolates there, which
    // gives the overshoot.
    top_.setY(std::lerp(-top_.height(), margin, shown_));
    bottom_.setY(std::lerp(height, height - margin - bottom_.height(), shown_));
    saveMeButton_.setY(margin + top_.height() + BUTTON_DISTANCE * height);
    saveMeButton_.setMaxWidth(width - 2 * margin);
    noLives_.setMaxWidth(width - 2 * margin);
    noLives_.setY(saveMeButton_.y() + saveMeButton_.height() + margin);
    for (Control* part : std::initializer_list<Control*>{&top_, &saveMeButton_, &noLives_, &bottom_})
        part->setX((width - part->width()) / 2);
}

void SaveMeScreen::onSaveMeClick() {
    if (state_ != State::Open)
        return;
    if (AppsUtil::getLives() == 0) {
        // A second tap may come in mid-blink, so the old tween goes and the alpha is reset;
        // otherwise the new blink would start from a faded value.
        juggler().removeTweens(noLives_);
        noLives_.setAlpha(1);
        juggler().tween(noLives_, NUDGE).to(Prop::alpha, NUDGE_ALPHA).repeat(4).reverse();
        return;
    }
    AppsUtil::setLives(AppsUtil::getLives() - 1);
    // Only the number changes here. After the last life, updateLives() would also dim the button
    // and show the no-lives words while the screen slides away to continue the game.
    lives_.setText(localize("lives_left", AppsUtil::getLives()));
    decide(State::Continuing);
}

// The life is earned even if this offer has gone by the time that the video closes.
void SaveMeScreen::onFreeClick(Control& button) {
    Ads::showVideo([this, offer = Weak<Control>(button)] {
        AppsUtil::setLives(AppsUtil::getLives() + 1);
        // The screen's own members are touched only while the button still exists. Clearing showAd
        // keeps addOffers() from offering a video again until the flag is set anew.
        if (offer) {
            globalVars().showAd = false;
            removeOffer(*offer);
        }
    });
}

void SaveMeScreen::onRateClick(Control& button) {
    AppsUtil::showRateIt(guard([this] { updateLives(); }));
    // The offer goes on the tap, whatever comes of the rating; the callback only reads the number
    // of lives again.
    removeOffer(button);
}

void SaveMeScreen::openAnimation() {
    background.setAlpha(0);
    slideTo(1, Ease::OutBack, [] {});
}

void SaveMeScreen::closeAnimation() {
    // Removal leads to settle(), so a continued game gets SAVE_ME only after the groups have left.
    slideTo(0, Ease::InBack, [this] { removeFromParent(); });
}

// The results slide in from the side under the popups, and the table must not show lit between the two veils.
void SaveMeScreen::veilTheResults() {
    Sprite& root = *globalVars().gpuContainer;
    // Taking the index of MainUI puts the veil directly beneath it, above the table and below the
    // incoming results.
    root.addChildAt(*this, root.childIndex(MainUI::instance()));
    const auto lift = [this] {
        // The event and the delay both hang on waiting_, so whichever comes first cancels the
        // other and the veil is lifted once.
        waiting_.cancel();
        juggler().tween(background, VEIL_FADE).ownedBy(slide_).to(Prop::alpha, 0).then([this] { removeFromParent(); });
    };
    // As when the offer goes, the button goes with the groups.
    const auto hideButton = [this] {
        saveMeButton_.setVisible(false);
        noLives_.setVisible(false);
    };
    // The veil is left out of this slide and keeps the alpha it has reached, even if the player
    // declines while it is still fading in.
    slideTo(0, Ease::InBack, hideButton, false);
    MainUI::instance().once(UIEvent::GAMEOVER_ANIMATION_FINISHED, &waiting_, lift);
    juggler().delayCall(waiting_, RESULTS_WAIT, lift);
}

void SaveMeScreen::slideTo(double shown, Ease ease, std::function<void()> then, bool withVeil) {
    // The slide starts from the current shown_, so closing during the opening turns the groups
    // back from where they are.
    slide_.cancel();
    if (withVeil)
        juggler().tween(background, SLIDE).ownedBy(slide_).to(Prop::alpha, shown * VEIL_ALPHA);
    juggler()
        .tween(*this, SLIDE)
        .ownedBy(slide_)
        .value(shown_, shown,
               [this](double share) {
                   shown_ = share;
                   drawDefault();
               })
        .ease(ease)
        .then(std::move(then));
}

void SaveMeScreen::decide(State decision) {
    if (state_ != State::Open)
        return;
    state_ = decision;
    setEnabled(false);
    if (decision == State::Declining && gameSettings().isTableActive())
        veilTheResults();
    else
        closeAnimation();
    // A declined game is over at once, and is stored before anything shows it as done.
    if (decision == State::Declining)
        settle();
}

void SaveMeScreen::withdraw() {
    // Settled is set before the removal, because the removal calls settle(), which would otherwise
    // send CLOSE.
    state_ = State::Settled;
    removeFromParent();
}

void SaveMeScreen::settle() {
    // The state is swapped before anything is sent, so a listener that removes the screen cannot
    // cause a second event. A screen removed while still Open counts as declined.
    const State decision = std::exchange(state_, State::Settled);
    if (decision == State::Continuing)
        gameBus().dispatchEvent(GameEvent::SAVE_ME);
    else if (decision != State::Settled)
        dispatchEvent(CLOSE);
}

} // namespace hd
