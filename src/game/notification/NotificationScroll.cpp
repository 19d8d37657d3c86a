#include "game/notification/NotificationScroll.h"

#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "platform/display/Image.h"
#include "platform/ui/Label.h"
#include "views/game_view/CardPlace.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/GameTimerView.h"

namespace hd {

namespace {

constexpr double TEXT_ROOM = 0.4;      ///< of the shorter side of the stage
constexpr double PARCHMENT_SIZE = 1.2; ///< of the text
constexpr double PADDING = 15;         ///< design units
constexpr double LIFT_STEP = 10;       ///< design units
constexpr double SMALLEST_SCALE = 0.6;
constexpr double SCALE_STEP = 0.05;

/// As it lies, also while it is being turned.
Rect cardBounds() {
    const CardPlace& card = *globalVars().cardPlace;
    const Rect flat = card.localBounds();
    const Size size{flat.width * card.scaleY(), flat.height * card.scaleY()};
    const Point centre = card.localToGlobal({});
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

bool isTableInView() {
    return gameSettings().isTableActive() && globalVars().cardPlace && globalVars().gameTable;
}

bool hidesPlay(const Rect& area) {
    if (!isTableInView())
        return false;
    const GameTable& table = *globalVars().gameTable;
    return area.intersects(cardBounds()) || std::ranges::any_of(FigureType::TYPES, [&](FigureType type) {
               const TableFigure* figure = table.getFigure(type);
               return figure && area.intersects(table.globalTransform().apply(figure->pictureBounds()));
           });
}

bool hidesDial(const Rect& area) {
    const Weak<GameTimerView>& dial = globalVars().gameTimerView;
    return isTableInView() && dial && dial->shown() && area.intersects(dial->globalBounds());
}

/// Gives the scroll the largest scale at which it hides nothing, where `centreFor` puts one of that size.
void fit(Control& scroll, const std::function<Point(Size)>& centreFor) {
    for (double scale = 1; scale > SMALLEST_SCALE - SCALE_STEP / 2; scale -= SCALE_STEP) {
        scroll.setScale(scale);
        scroll.setPosition(centreFor({scroll.width(), scroll.height()}));
        if (!hidesPlay(scroll.bounds()))
            return;
    }
}

} // namespace

NotificationScroll::NotificationScroll(std::string text) : Group(Layout::vertical(0, Align::Center, Align::Center)) {
    setTouchable(false);
    setBackground(std::make_unique<Image>(MainUI::texture("scroll")));

    const double room = TEXT_ROOM * std::min(GameSettings::stageWidth(), GameSettings::stageHeight());
    auto& label = add<Label>(std::move(text), MainTheme::LABEL_SCROLL_SMALL_CENTERED);
    label.setMaxWidth(room);
    label.setMaxHeight(room);
    const Size whole =
        Insets::all(PADDING * baseScale()).around({PARCHMENT_SIZE * label.width(), PARCHMENT_SIZE * label.height()});
    setSize(whole.width, whole.height);
    setPivot(Rect::of(whole).center());
}

void NotificationScroll::hangFromTopEdge() {
    const double stageWidth = GameSettings::stageWidth();
    fit(*this, [=](Size size) { return Point{stageWidth / 2, size.height / 2}; });
    if (hidesDial(bounds()))
        fit(*this, [=](Size size) { return Point{stageWidth - size.width / 2, size.height / 2}; });
}

void NotificationScroll::standOverCard() {
    const Rect card = cardBounds();
    fit(*this, [&](Size size) {
        Rect area{(GameSettings::stageWidth() - size.width) / 2, card.center().y - card.height, size.width,
                  size.height};
        while (area.y > 0 && hidesPlay(area))
            area.y -= LIFT_STEP * baseScale();
        area.y = std::max(area.y, 0.0);
        return area.center();
    });
}

} // namespace hd
