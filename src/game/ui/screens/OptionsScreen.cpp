/*
 * Builds a set of option panes whose controls write straight into gameSettings() and the active
 * profile. The panes are made first; setSettingsAvailability then shades whatever
 * isSettingAvailable refuses, and runs again when a game starts or the way of flipping changes.
 * Turning the device only arranges the same panes anew. On leaving, a screen id waiting in
 * nextScreenData_ decides whether another screen follows or this one just closes.
 */
#include "game/ui/screens/OptionsScreen.h"

#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameRun.h"
#include "game/ui/MainUI.h"
#include "game/ui/RouteEvent.h"
#include "game/ui/control/GameModeTabs.h"
#include "game/ui/control/OptionPanel.h"
#include "game/ui/control/Panel.h"
#include "game/ui/control/PanelRows.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/ProfileUtil.h"
#include "particles/Click.h"
#include "platform/ui/Check.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/RadioGroup.h"

namespace hd {

namespace {

constexpr int FEWEST_CARDS = 10;
constexpr int MAX_BABY_CARDS = 60;
constexpr int CARD_STEPS = 12;
constexpr double LOCKED_ALPHA = 0.5;
constexpr double DESCRIPTION_WIDTH = 520;       ///< design units
constexpr Insets RADIO_PADDING{20, 40, 27, 40}; ///< design units
constexpr double MODE_GAP = 16;                 ///< design units

// The step is a twelfth of the maximum, in whole numbers: baby mode gives 60 / 12 = 5, hence 10,
// 15, 20 and so on up to 60.
NumericStepper::Range cardsRange(bool babyMode) {
    const int most = babyMode ? MAX_BABY_CARDS : GameSettings::MAX_CARDS;
    return {FEWEST_CARDS, most, most / CARD_STEPS};
}

/// Only a change is stored, so that the values which a mode has set for itself never reach the profile.
template <typename T>
void change(T& setting, std::string_view key, T value) {
    // std::exchange puts the new value in place and hands back the old one for the comparison. A
    // control that reports 20 when the setting is already 20 therefore writes nothing to the
    // profile.
    if (std::exchange(setting, value) != value)
        ProfileUtil::getActiveProfileSettings().set(key, value);
}

void addRadio(RadioGroup& group, std::string_view labelKey, StyleNames style) {
    group.addRadio(localize(labelKey), style).setPadding(RADIO_PADDING * baseScale());
}

// A pane is shaded rather than made see-through: behind the menus lie the table and the open corner menu.
void setUsable(Panel& panel, bool usable) {
    panel.setEnabled(usable);
    panel.setDimmed(!usable, LOCKED_ALPHA);
}

} // namespace

// nextScreenData_ is a reference into the shared records, so they must outlive the screen, and
// emptying the id in onBackClick is seen by everyone who holds them.
OptionsScreen::OptionsScreen(ScreenRecords& records)
    : nextScreenData_(records.nextScreenData), panels_(body.add<PanelRows>(NARROW_GAP * baseScale())) {}

void OptionsScreen::initializeScreen() {
    minHolesCnt = maxHolesCnt = 1;
    // This has to precede addFlipPanel, which reads gap for the space between its radios and its
    // stepper.
    gap = NARROW_GAP * baseScale();
    showButtons({nextScreenData_.nextScreenId.empty() ? &btnClose : &btnBack});
    header.setText(localize("settings.options_tab"));
    subtitle.setText(localize("options.subtitle"));
    // The subtitle appears only if at least one of the settings counted there is locked.
    subtitle.setVisible(!isAllSettingsAvailable());

    addGrabPanel();
    addCardsPanel();
    addFlipPanel();
    addKnockoutPanel();
    addBabyModePanel();
    addLanguagePanel();
    if (gameSettings().isTableActive())
        addModeLabel();

    // The panes and steppers are null until the add methods above have run, and this call
    // dereferences them. The listener is added after it for the same reason.
    setSettingsAvailability();
    gameBus().addEventListener(GameEvent::GAME_STARTED, this, &OptionsScreen::setSettingsAvailability);
}

void OptionsScreen::addGrabPanel() {
    grab_ = &panels_.add<OptionPanel>("settings.select_figure_by");
    auto& radios = grab_->add<RadioGroup>(Layout::horizontal());
    addRadio(radios, "settings.tap", MainTheme::FIRST_HORIZONTAL_RADIO);
    addRadio(radios, "settings.swipe", MainTheme::LAST_HORIZONTAL_RADIO);
    radios.setSelectedIndex(gameSettings().isSwipeEnabled ? 1 : 0);
    radios.addEventListener(CHANGE, this, [&radios] {
        change(gameSettings().isSwipeEnabled, "isSwipeEnabled", radios.selectedIndex() == 1);
    });
}

void OptionsScreen::addCardsPanel() {
    cards_ = &panels_.add<OptionPanel>("settings.cards", Assets::getReturnTexturFromAtlas(Assets::CARD_BACK),
                                       0.35 * btnSize);
    cardsStepper_ = &cards_->add<NumericStepper>(cardsRange(gameSettings().babyMode()), gameSettings().maxCardsShown);
    cardsStepper_->setName("cardsNumber");
    cardsStepper_->setTypicalText(std::to_string(GameSettings::MAX_CARDS));
    cardsStepper_->addEventListener(
        CHANGE, this, [this] { change(gameSettings().maxCardsShown, "cardNumber", cardsStepper_->value()); });
}

void OptionsScreen::addFlipPanel() {
    flip_ = &panels_.add<OptionPanel>("settings.flip_card", Assets::getReturnTexturFromAtlas(Assets::BACK_FOOT),
                                      0.4 * btnSize, 0.3);
    auto& row = flip_->add<Group>(Layout::horizontal(gap, Align::Center, Align::End));
    flipRadios_ = &row.add<RadioGroup>(Layout::vertical(0, Align::Justify));
    addRadio(*flipRadios_, "settings.flip_card_manually", MainTheme::FIRST_VERTICAL_RADIO);
    addRadio(*flipRadios_, "settings.flip_card_countdown", MainTheme::LAST_VERTICAL_RADIO);
    // Index 0 stands for flipping by hand, so the boolean and the index run opposite ways here;
    // the handler below has to keep the same order.
    flipRadios_->setSelectedIndex(gameSettings().flipCardManually ? 0 : 1);
    flipRadios_->addEventListener(CHANGE, this, [this] {
        change(gameSettings().flipCardManually, "flipCardManually", flipRadios_->selectedIndex() == 0);
        // The countdown is usable only while cards are not flipped by hand, so its stepper must be
        // locked or freed at once.
        setSettingsAvailability();
    });

    countdownStepper_ = &row.add<NumericStepper>(NumericStepper::Range{0, GameSettings::MAX_COUNTDOWN, 1},
                                                 gameSettings().backCounterTimerCount);
    countdownStepper_->setName("countdown");
    countdownStepper_->setFormat([](int seconds) { return localize("settings.countdown_seconds", seconds); });
    countdownStepper_->addEventListener(CHANGE, this, [this] {
        change(gameSettings().backCounterTimerCount, "countdown", countdownStepper_->value());
    });
}

void OptionsScreen::addKnockoutPanel() {
    knockout_ =
        &panels_.add<OptionPanel>("settings.with_knockout", MainUI::texture("knockout_col_icon"), 0.45 * btnSize);
    // The box asks for the opposite of what the setting holds: errorsAllowed = true leaves it
    // unticked, and ticking it stores false. Both the initial state and the handler negate.
    Check& box = addCheck(*knockout_, "settings.with_knockout.descr", !gameSettings().errorsAllowed);
    box.setName("withKnockout");
    box.addEventListener(CHANGE, this,
                         [&box] { change(gameSettings().errorsAllowed, "errorsAllowed", !box.isSelected()); });
}

void OptionsScreen::addBabyModePanel() {
    babyMode_ = &panels_.add<OptionPanel>("settings.babyMode", globalVars().cardIcon, 0.4 * btnSize);
    Check& box = addCheck(*babyMode_, "settings.babyMode.descr", gameSettings().babyMode());
    box.setName("babyMode");
    box.addEventListener(CHANGE, this, [this, &box] { onBabyModeChange(box.isSelected()); });
}

Check& OptionsScreen::addCheck(OptionPanel& panel, std::string_view descriptionKey, bool ticked) {
    auto& box = panel.add<Check>("", ticked);
    panel.add<Label>(localize(descriptionKey), MainTheme::LABEL_SMALL_LIGHT_CENTERED)
        .setMaxWidth(DESCRIPTION_WIDTH * baseScale());
    return box;
}

void OptionsScreen::addLanguagePanel() {
    const std::string& locale = ResourceManager::instance().locale();
    language_ = &panels_.add<OptionPanel>("settings.language");
    ImageButton& flag = language_->addChild(addImageButton("flag_" + locale));
    flag.onTriggered(this, [this, &flag] {
        Click::click(flag);
        dispatchEvent(RouteEvent::SHOW_LANGUAGES);
    });
    language_->add<Label>(localize("locale." + locale));
}

// The name alone, under the panes, would read as a stray word: it says which game the locks are for.
void OptionsScreen::addModeLabel() {
    auto& line = body.add<Group>(Layout::horizontal(MODE_GAP * baseScale(), Align::Center, Align::Center));
    line.add<Label>(localize("settings.game_mode") + ":", MainTheme::LABEL_SMALL_AQUA_BOLD_CENTERED);
    line.add<Label>(gameModeName(gameSettings().gameMode()));
}

void OptionsScreen::drawLandscape() {
    panels_.arrange({{grab_, cards_, flip_}, {knockout_, babyMode_, language_}});
}

void OptionsScreen::drawPortrait() {
    // Both orientations name the same six panes, so a new pane needs a place in each of the two
    // lists.
    panels_.arrange({{grab_}, {cards_, language_}, {flip_}, {knockout_, babyMode_}});
}

// The order of the tests matters, as the first that applies decides. For example, on a table in
// HotseatOnline, with no game running and changes allowed, CardsNumber passes every test and is
// open, while FlipCard fails the last one. Away from the table, everything is open except the
// countdown of a player who flips by hand.
bool OptionsScreen::isSettingAvailable(Setting setting) {
    const GameSettings& settings = gameSettings();
    // This comes before the table test because it holds everywhere: with cards flipped by hand
    // there is no countdown to set.
    if (setting == Setting::Countdown && settings.flipCardManually)
        return false;
    if (!settings.isTableActive())
        return true;
    if (GameViewController::isInteractiveTutorialStarted())
        return false;
    // How a card is grabbed is settled before the test for a running game, so it can be changed in
    // mid-game as long as isAloneAtDevide holds.
    if (setting == Setting::TapSwipe)
        return settings.isAloneAtDevide;
    if (GameRun::running() || settings.isSingleplayerGame())
        return false;
    // Modes other than HotseatOnline are free at this point. In that mode the way of flipping
    // stays locked even when changes are allowed, yet the countdown may be open, which is why the
    // flip pane handles its two halves apart.
    return settings.gameMode() != GameMode::HotseatOnline ||
           (settings.isSettingsChangeAllowed && setting != Setting::FlipCard);
}

bool OptionsScreen::isAllSettingsAvailable() {
    using enum Setting;
    return std::ranges::all_of(std::array{TapSwipe, CardsNumber, FlipCard, WithKnockout, BabyMode}, isSettingAvailable);
}

void OptionsScreen::setSettingsAvailability() {
    using enum Setting;
    // The setting may have changed by other means than this stepper, so the value is read anew on
    // each refresh.
    countdownStepper_->setValue(gameSettings().backCounterTimerCount);
    setUsable(*grab_, isSettingAvailable(TapSwipe));
    setUsable(*cards_, isSettingAvailable(CardsNumber));
    setUsable(*knockout_, isSettingAvailable(WithKnockout));
    setUsable(*babyMode_, isSettingAvailable(BabyMode));
    const bool flipping = isSettingAvailable(FlipCard), counting = isSettingAvailable(Countdown);
    // With nothing usable in it the whole pane is shaded, which dims its title, its icon and its controls with it.
    flip_->setDimmed(!flipping && !counting, LOCKED_ALPHA);
    // The pane itself is never disabled, since one half may be usable while the other is not; each
    // control gets its own state.
    for (const auto& [control, usable] :
         {std::pair<Control*, bool>{flipRadios_, flipping}, {countdownStepper_, counting}}) {
        control->setEnabled(usable);
        // A locked half is dimmed on its own only while the pane is not. Under a dimmed pane it
        // keeps an alpha of 1, or it would be dimmed twice and look darker than the rest.
        control->setAlpha(usable || flip_->dimmed() ? 1 : LOCKED_ALPHA);
    }
}

// The stepper takes the range of the new mode, so its upper end moves between MAX_BABY_CARDS and
// GameSettings::MAX_CARDS. The mode goes through setBabyMode rather than change(), so the profile
// is written without comparing old and new.
void OptionsScreen::onBabyModeChange(bool on) {
    cardsStepper_->setRange(cardsRange(on));
    ProfileUtil::getActiveProfileSettings().set("isBabyModeEnabled", on);
    gameSettings().setBabyMode(on);
}

void OptionsScreen::onBackClick() {
    globalVars().visitedOptions = true;
    // The id is taken and cleared in one step, before the next screen is shown. Left in place, it
    // would send the player there again after a later visit to the options.
    if (const std::string next = std::exchange(nextScreenData_.nextScreenId, {}); !next.empty())
        MainUI::show(next);
    else
        onCloseClick();
}

} // namespace hd
