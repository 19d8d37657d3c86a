/*
 * Stacks pictures and numbers in the square of the button and fades them in and out in turn.
 * showOptionsPreview() reads the settings, resets the parts and starts loopTweens(), in which each
 * step starts the next one when its last tween ends. All the tweens belong to loop_, so cancelling
 * it stops the whole cycle. The constructor only builds the children; texts, visibility and alpha
 * are set by showOptionsPreview().
 */
#include "game/ui/control/OptionsPreview.h"

#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameConfiguration.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "platform/display/Juggler.h"

namespace hd {
namespace {

constexpr double ARROW_TURN = 0.59;
constexpr Seconds ARROW_SWING = 1s;
constexpr Seconds FADE = 2s;
constexpr Seconds REST = 1s;
constexpr double DIMMED_BUTTON = 0.25;
/// The pictures that stand behind a number.
constexpr double BACKDROP = 0.5;

// These two options alone can bring out the arrow; the other differences only start the cycle of
// pictures.
bool changesTheRules(const GameSettings& options) {
    return options.babyMode() || !options.errorsAllowed;
}

bool differFromDefaults(const GameSettings& options) {
    constexpr HostSettings DEFAULTS;
    return changesTheRules(options) || options.flipCardManually ||
           options.backCounterTimerCount != DEFAULTS.countdown || options.maxCardsShown != DEFAULTS.maxCardsShown;
}

} // namespace

// side_ is declared before the pictures and so is set first, which addPicture() relies on while
// the other members are being initialized.
OptionsPreview::OptionsPreview(double side)
    : side_(side), arrow_(add<Image>(MainUI::texture(Assets::ARROW))),
      cardIcon_(addPicture(globalVars().cardIcon, 0.6)),
      knockoutIcon_(addPicture(MainUI::texture("knockout_col_icon"), 0.6)),
      cardBack_(addPicture(Assets::getReturnTexturFromAtlas(Assets::CARD_BACK), 0.6)),
      foot_(addPicture(Assets::getReturnTexturFromAtlas(Assets::BACK_FOOT), 0.5)),
      cardsLabel_(add<Label>("", MainTheme::LABEL_LARGE_RED_BOLD_CENTERED)),
      countdownLabel_(add<Label>("", MainTheme::LABEL_LARGE_RED_BOLD_CENTERED)),
      button_(add<ImageButton>(MainUI::texture("options"), side)) {
    button_.setName("gameOptions");
    arrow_.setName("optionsArrow");
    arrow_.alignPivot();
    arrow_.setRotation(ARROW_TURN);
    arrow_.setTouchable(false);
}

Image& OptionsPreview::addPicture(Texture texture, double shareOfSide) {
    auto& picture = add<Image>(std::move(texture));
    picture.alignPivot();
    // The longer side gets the given share: with a side of 100 and a share of 0.6, a picture of
    // 120 by 80 is scaled by 0.5 to 60 by 40. The 1.0 prevents a division by zero for an empty
    // picture.
    picture.setScale(shareOfSide * side_ / std::max({picture.width(), picture.height(), 1.0}));
    picture.setPosition(side_ / 2, side_ / 2);
    return picture;
}

void OptionsPreview::showNumber(Label& label, std::string text) const {
    label.setText(std::move(text));
    label.setPosition((side_ - label.width()) / 2, (side_ - label.height()) / 2);
}

void OptionsPreview::showOptionsPreview() {
    const GameSettings& options = gameSettings();
    // The old cycle must end before the alphas are reset, or its tweens would go on changing them.
    loop_.cancel();
    showNumber(cardsLabel_, std::to_string(options.maxCardsShown));
    // With manual flipping there is no number to show, but the countdown step still runs and takes
    // its usual time.
    showNumber(countdownLabel_, options.flipCardManually ? "" : std::to_string(options.backCounterTimerCount));
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{&cardIcon_, &knockoutIcon_, &cardBack_, &foot_,
                                                                     &cardsLabel_, &countdownLabel_}) {
        // Each part starts transparent, because flash() raises the alpha from whatever it is at
        // that moment.
        part->setAlpha(0);
        part->setVisible(differFromDefaults(options));
    }
    button_.setAlpha(1);

    arrow_.setVisible(changesTheRules(options) && !globalVars().visitedOptions && !globalVars().toGameView);
    if (arrow_.visible())
        swingArrow();
    if (differFromDefaults(options))
        loopTweens(Step::BabyMode);
}

void OptionsPreview::swingArrow() {
    const double width = arrow_.texture().size().width;
    // Setting the start anew keeps repeated calls from drifting. With a side of 80 and an arrow 20
    // wide, x starts at 80 + 10 + 10 = 100 and swings to 110 and back.
    arrow_.setPosition(side_ + side_ / 8 + width / 2, side_ / 2);
    juggler()
        .tween(arrow_, ARROW_SWING)
        .ownedBy(loop_)
        .to(Prop::x, arrow_.x() + width / 2)
        .repeat(Tween::FOREVER)
        .reverse();
}

// A step whose option is off passes on at once. The last three steps always wait for a tween, so
// skipping cannot recurse without end.
void OptionsPreview::loopTweens(Step step) {
    const auto goOn = [this](Step next) { return [this, next] { loopTweens(next); }; };
    switch (step) {
    case Step::BabyMode:
        // The button dims at the start of each round, even if the baby mode picture is skipped,
        // and stays dim until the Button step.
        fade(button_, DIMMED_BUTTON, FADE);
        if (!gameSettings().babyMode())
            return loopTweens(Step::Knockout);
        flash(cardIcon_, 1).then(goOn(Step::Knockout));
        break;
    case Step::Knockout:
        if (gameSettings().errorsAllowed)
            return loopTweens(Step::Cards);
        flash(knockoutIcon_, 1).then(goOn(Step::Cards));
        break;
    case Step::Cards:
        flash(cardsLabel_, 1);
        // Both flashes last equally long, so one of them is enough to carry the handover.
        flash(cardBack_, BACKDROP).then(goOn(Step::Countdown));
        break;
    case Step::Countdown:
        countdownLabel_.setAlpha(BACKDROP);
        // The number starts at half strength and rises for 1s, then rests for 2s; the foot rises
        // for 2s and rests for 1s. Both therefore begin to fade out after 3s, together.
        flash(countdownLabel_, 1, 1s, 2s);
        flash(foot_, BACKDROP).then(goOn(Step::Button));
        break;
    case Step::Button:
        // The chained tween changes nothing; it holds the full button for a second before the next
        // round.
        fade(button_, 1, FADE).chain(REST).ownedBy(loop_).then(goOn(Step::BabyMode));
        break;
    }
}

Tween& OptionsPreview::fade(DisplayObject& target, double alpha, Seconds duration) {
    return juggler().tween(target, duration).ownedBy(loop_).to(Prop::alpha, alpha);
}

Tween& OptionsPreview::flash(DisplayObject& target, double alpha, Seconds rise, Seconds rest) {
    // Returns the second tween, the fade-out, so a then() on the result runs once the target has
    // vanished, by default after 2 + 1 + 2 = 5 seconds. That tween is given to loop_ separately
    // from the first.
    return fade(target, alpha, rise).chain(FADE).ownedBy(loop_).delay(rest).to(Prop::alpha, 0);
}

} // namespace hd
