/*
 * Finds a spot on the stage for a small sign of text, by trying places and shrinking it until
 * nothing important lies beneath. hides() enlarges an area by the reach, then asks about signs,
 * the card, faces, figures and the dial. fit() puts that question at falling scales, with a
 * function that gives the centre for a size. The two placing methods differ in that function, and
 * standing over the card falls back to the edges. A successful placing is stored in place_, which
 * hidesAnything() tests later against the view it is given.
 */
#include "game/notification/NotificationScroll.h"

#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/notification/ReadableView.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "platform/display/Image.h"
#include "platform/ui/Label.h"
#include "views/game_view/CardPlace.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/GameTimerView.h"
#include "views/game_view/Player.h"
#include "views/game_view/Players.h"

namespace hd {

namespace {

constexpr double TEXT_ROOM = 0.4;      ///< of the shorter side of the stage
constexpr double PARCHMENT_SIZE = 1.2; ///< of the text
constexpr double PADDING = 15;         ///< design units
constexpr double LIFT_STEP = 10;       ///< design units
constexpr double SMALLEST_SCALE = 0.6;
constexpr double SCALE_STEP = 0.05;

/// Shares of the stage's width at which the middle of an edge place lies: the middle first, then the ends, where
/// the scroll keeps to the edge of the screen.
constexpr std::array EDGE_PLACES{0.5, 1.0, 0.0};

/// As it lies, also while it is being turned.
Rect cardBounds() {
    // The card place must exist here: isTableInView() or standOverCard() has checked it before.
    // The vertical scale serves for the width too, so a scaleX squeezed by the turn does not
    // narrow the area.
    const CardPlace& card = *globalVars().cardPlace;
    const Rect flat = card.localBounds();
    const Size size{flat.width * card.scaleY(), flat.height * card.scaleY()};
    const Point centre = card.localToGlobal({});
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

bool isTableInView(const ReadableView& view) {
    const GlobalVars& views = globalVars();
    return gameSettings().isTableActive() && views.cardPlace && views.gameTable && view.inView(*views.gameTable);
}

// A face and its name read as one sign: half a face is no one's.
bool hidesFace(const Rect& area) {
    const Weak<Players>& seats = globalVars().players;
    return seats && std::ranges::any_of(seats->visualObjects(), [&](const Weak<Player>& seat) {
               return seat && seat->visible() && area.intersects(seat->face().globalBounds());
           });
}

bool hidesPlay(const Rect& area, const ReadableView& view) {
    // Has to come first, since it also makes sure that the card place and the table dereferenced
    // below exist.
    if (!isTableInView(view))
        return false;
    const GameTable& table = *globalVars().gameTable;
    return area.intersects(cardBounds()) || hidesFace(area) ||
           std::ranges::any_of(FigureType::TYPES, [&](FigureType type) {
               const TableFigure* figure = table.getFigure(type);
               return figure && area.intersects(table.globalTransform().apply(figure->pictureBounds()));
           });
}

bool hidesDial(const Rect& area, const ReadableView& view) {
    const Weak<GameTimerView>& dial = globalVars().gameTimerView;
    return isTableInView(view) && dial && dial->shown() && area.intersects(dial->globalBounds());
}

/// `reach` times as large, about the same centre.
Rect grown(const Rect& area, double reach) {
    const Size size{area.width * reach, area.height * reach};
    return {area.center().x - size.width / 2, area.center().y - size.height / 2, size.width, size.height};
}

bool hides(const Rect& area, const ReadableView& view, double reach) {
    const Rect reached = grown(area, reach);
    return view.hidesSign(reached) || hidesPlay(reached, view) || hidesDial(reached, view);
}

/// Gives the scroll the largest scale at which it hides nothing, where `centreFor` puts one of that size.
bool fit(Control& scroll, const ReadableView& view, double reach, const std::function<Point(Size)>& centreFor) {
    // The bound lies half a step under the smallest scale, at 0.575, so that rounding in the
    // repeated subtraction cannot lose the pass at 0.6: nine scales are tried, from 1 down. When
    // none fits, the scroll is left at the last scale and place tried.
    for (double scale = 1; scale > SMALLEST_SCALE - SCALE_STEP / 2; scale -= SCALE_STEP) {
        scroll.setScale(scale);
        scroll.setPosition(centreFor({scroll.width(), scroll.height()}));
        if (!hides(scroll.bounds(), view, reach))
            return true;
    }
    return false;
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
    // With the pivot in the middle, setPosition() takes the centre, as fit() expects, and scaling
    // keeps that centre.
    setPivot(Rect::of(whole).center());
}

bool NotificationScroll::hangFromEdge(const ReadableView& view) {
    const Size stage{GameSettings::stageWidth(), GameSettings::stageHeight()};
    for (const Edge edge : {Edge::Top, Edge::Bottom}) {
        for (const double share : EDGE_PLACES) {
            // One place is tried at all its scales before the next, so a small scroll at the top
            // middle wins over a full-sized one at an end.
            const bool placed = fit(*this, view, reach_, [&](Size size) {
                // On a stage 1000 wide, a scroll of 300 gets its centre at 500, 850 and 150 in
                // turn. The clamp needs a scroll no wider than the stage.
                const double x = std::clamp(share * stage.width, size.width / 2, stage.width - size.width / 2);
                return Point{x, edge == Edge::Top ? size.height / 2 : stage.height - size.height / 2};
            });
            if (placed) {
                edge_ = edge;
                return rest();
            }
        }
    }
    return false;
}

bool NotificationScroll::standOverCard(const ReadableView& view, double reach) {
    // Kept for hidesAnything() and for hangFromEdge(), which takes no reach of its own.
    reach_ = reach;
    if (!globalVars().cardPlace)
        return hangFromEdge(view);
    const Rect card = cardBounds();
    const double step = LIFT_STEP * baseScale();
    const auto centreFor = [&](Size size) {
        // For a card of height 200 whose top is at 400, the scroll's top begins at 300, half a
        // card above it, but not above the stage's edge.
        Rect area{(GameSettings::stageWidth() - size.width) / 2, std::max(card.center().y - card.height, 0.0),
                  size.width, size.height};
        const double wanted = area.y;
        // Up from where it belongs to the top edge, then down towards the card.
        while (area.y >= 0 && hides(area, view, reach))
            area.y -= step;
        if (area.y < 0) {
            area.y = wanted + step;
            while (area.bottom() <= card.y && hides(area, view, reach))
                area.y += step;
        }
        // Neither way led to a place above the card, so the wanted one is handed back for fit() to
        // judge, which goes on to a smaller size if something is hidden there.
        if (area.y < 0 || area.bottom() > card.y)
            area.y = wanted;
        return area.center();
    };
    return fit(*this, view, reach, centreFor) ? rest() : hangFromEdge(view);
}

bool NotificationScroll::hidesAnything(const ReadableView& view) const {
    return hides(place_, view, reach_);
}

bool NotificationScroll::rest() {
    place_ = bounds();
    return true;
}

} // namespace hd
