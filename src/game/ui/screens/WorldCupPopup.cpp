/*
 * Announces a cup event or season with a countdown, buttons into the game and a box that silences
 * the notice. The type of the notice decides the title, the caption, the buttons and the moment
 * counted to. The time left is worked out from its value at opening and the clock's passed time. A
 * dismissal is stored under the type when the popup closes, and isDismissed() reads it back.
 */
#include "game/ui/screens/WorldCupPopup.h"

#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/WorldCupScreen.h"
#include "game/ui/screens/data/CupCategory.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/DB.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/ui/Check.h"
#include "views/start_screen_animation/Entry.h"

#include <fmt/format.h>

namespace hd {

namespace {

using Type = CupNotice::Type;

constexpr double GAP = 0.025;
constexpr double VEIL_ALPHA = 0.75;
constexpr std::string_view DONT_SHOW = "dontShow";
/// The calendar's dates are those of UTC+1.
constexpr std::chrono::hours CALENDAR_ZONE{1};

std::string storedKey(Type type) {
    // The enum's number is what gets stored, so reordering the types would assign old dismissals
    // to the wrong ones.
    return std::to_string(static_cast<int>(type));
}

std::string dayOf(Date date) {
    // The hour is added before the cut to whole days, so 23:30 UTC on 31 May gives the first of
    // June.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date + CALENDAR_ZONE)};
    return fmt::format("{}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

std::chrono::seconds timeUntil(const CupNotice& notice) {
    const Date moment = notice.type == Type::Running ? notice.event.end : notice.event.start;
    return std::chrono::round<std::chrono::seconds>(moment - scheduler().date());
}

} // namespace

// The time is taken from notice_, since the parameter has been moved from; notice_ must therefore
// be initialised first.
WorldCupPopup::WorldCupPopup(CupNotice notice)
    : WorldCupBanner(GAP), notice_(std::move(notice)), timeAtOpening_(timeUntil(notice_)),
      clock_({}, {}, guard([this] { showTimeLeft(); }), TimeLine::Real) {}

bool WorldCupPopup::isDismissed(const CupNotice& notice) {
    const Value record = DB::getObject(WORLD_CUP_POPUP_DATA);
    const Value& dismissed = record[DONT_SHOW][storedKey(notice.type)];
    // Any stored value silences the season notice, while the others stay silent only for the
    // stored event and show again for the next one.
    return notice.type == Type::SeasonAhead ? !dismissed.isNull() : dismissed.asString() == notice.event.pid;
}

void WorldCupPopup::initializeScreen() {
    background.setAlpha(VEIL_ALPHA);
    minHolesCnt = 1;
    maxHolesCnt = 3;
    headerWC.setText(title());
    // An event to come says "in" before its time; the others say here what they count to.
    if (notice_.type != Type::Soon)
        setCaption(localize(notice_.type == Type::Running ? "world_cup.ends_in" : "world_cup.starts_in"));
    addButtons();
    clock_.startClock();
    // The first text is set here, so the line is not empty until the clock's first tick.
    showTimeLeft();
    Stage::instance().addEventListener(Stage::VALIDATE, this, &WorldCupPopup::keepAboveHints);
}

// The castle's hints may open after the notice, in the same layer, and must not hide its controls.
void WorldCupPopup::keepAboveHints() {
    // The popup is added again only when something lies above it, not on every validation.
    if (Sprite* layer = parent(); layer && layer->childIndex(*this) != layer->numChildren() - 1)
        layer->addChild(*this);
}

std::string WorldCupPopup::title() const {
    if (notice_.type == Type::SeasonAhead)
        return fmt::format("{}\n{} {}\n", localize("world_cup"), localize("since"), dayOf(notice_.event.start));
    return localize("world_cup") + " " + cupCategoryName(notice_.event.category);
}

void WorldCupPopup::addButtons() {
    Group& row = addControls();
    row.add<Button>(localize("more"), MainTheme::BUTTON_GREEN).onTriggered(this, [this] {
        onCloseClick();
        MainUI::records().worldCupScreenData.curTabScreenId = WorldCupScreen::RULES;
        MainUI::show(MainUI::WORLD_CUP);
    });
    if (notice_.type == Type::Running) {
        row.add<Button>(localize("play_now")).onTriggered(this, [this] {
            onCloseClick();
            takeEntry(Entry::LeftChimney);
        });
    }
    auto& dontShowAgain = row.add<Check>(localize("dont_show_again"));
    dontShowAgain.setIconPosition(Button::IconPosition::Bottom);
    // The box is read at closing, so a tick can be taken back until then.
    once(CLOSE, this, [this, &dontShowAgain] {
        if (dontShowAgain.isSelected())
            dismissForGood();
    });
}

void WorldCupPopup::showTimeLeft() {
    // Counting from the opening value keeps late ticks from adding up to an error, and the maximum
    // stops the time at zero. Hours are not split into days: 90061 s reads 25:01:01.
    const auto left = std::max(0s, timeAtOpening_ - std::chrono::round<std::chrono::seconds>(clock_.passedTime()));
    const std::string prefix = notice_.type == Type::Soon ? localize("in") + " " : "";
    subtitle.setText(fmt::format("{}{:02}:{:02}:{:02}", prefix, left / 1h, left / 1min % 60, left / 1s % 60));
    if (left == 0s)
        clock_.pauseClock();
}

void WorldCupPopup::dismissForGood() const {
    // The record is read afresh and only this type's entry replaced, so dismissals of the other
    // types are kept.
    Value record = DB::getObject(WORLD_CUP_POPUP_DATA);
    record.mapAt(DONT_SHOW).set(storedKey(notice_.type), notice_.event.pid);
    DB::saveObject(WORLD_CUP_POPUP_DATA, record);
}

} // namespace hd
