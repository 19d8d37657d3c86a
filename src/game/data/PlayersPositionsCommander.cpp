/*
 * Turns the index of a seat's place into a point on the stage, and the point where a seat was
 * dropped back into an index. The points depend on the stage size and, on small stages, on which
 * neighbouring places are taken. Dropping a seat swaps two places among the live players and in
 * the order stored in the active profile, then asks for the seats to be laid out again.
 */
#include "game/data/PlayersPositionsCommander.h"

#include "event/GameActions.h"
#include "game/GlobalVars.h"
#include "game/data/OrientationController.h"
#include "game/utils/ProfileUtil.h"
#include "views/game_view/Players.h"

#include <algorithm>

namespace hd {
namespace {

constexpr std::string_view PLAYERS_POSITION = "playersPosition";
constexpr PlayersPositionsCommander::SeatOrder FIRST_PLACES{0, 1, 2, 3, 4, 5};

// The order is fixed: these values index the table of points and are what the profile stores, so
// moving one would reseat players.
enum Place { TopLeft, BottomRight, TopRight, BottomLeft, MiddleLeft, MiddleRight, TopCentre, BottomCentre };

/// The place that each ninth of the screen belongs to.
constexpr Place PLACE_OF_CELL[3][3] = {
    {TopLeft, TopCentre, TopRight},
    {MiddleLeft, TopCentre, MiddleRight},
    {BottomLeft, BottomCentre, BottomRight},
};

/// In faces: a lower stage holds neither three seats over the corner menu, nor a whole seat over the card.
constexpr double ROOMY_HEIGHT = 4.75;
/// In faces: on a narrower stage the figures reach its edges.
constexpr double ROOMY_WIDTH = 4.75;
constexpr double CRAMPED_SCALE = 0.7;

double faceSide() {
    return GameSettings::defaulAvatarHeight * baseScale();
}

bool isCramped() {
    return GameSettings::stageHeight() < ROOMY_HEIGHT * faceSide();
}

// Before there is a table with players, every place counts as free.
bool isTaken(int place) {
    const auto& players = globalVars().players;
    return players && std::ranges::count(players->localPlayersData(), place, &PlayerData::positionIndexInDeck) > 0;
}

// A point exactly on a dividing line goes to the outer column: at width 900, 300 is left, 301 is
// middle and 600 is right. In verticalPart such points go to the middle row instead.
std::size_t horizontalPart(double x) {
    const double width = GameSettings::stageWidth();
    return x <= width / 3 ? 0 : x < 2 * width / 3 ? 1 : 2;
}

std::size_t verticalPart(double y) {
    const double third = std::trunc(GameSettings::stageHeight() / 3);
    return y < third ? 0 : y <= 2 * third ? 1 : 2;
}

} // namespace

std::optional<Point> PlayersPositionsCommander::getAvatarsPositionsByDeckIndex(int index) {
    if (index < 0 || index >= PLACES)
        return std::nullopt;

    const double width = GameSettings::stageWidth();
    const double height = GameSettings::stageHeight();
    const double face = faceSide();
    const double left = std::trunc(OrientationController::isLandscape() ? width / 14 : face / 2);
    const double right = width - left;
    const double top = 1.2 * face;
    const double middle = height / 2 + face / 2.5;
    const double bottom = height - face / 3;
    const double aboveCornerMenu = height - face / 1.2;

    // At a base scale of 1 a face is 307 high, so stages lower than 1458.25 count as cramped. The
    // bottom left seat moves aside only if the one above it is taken.
    if (isCramped()) {
        if (index == BottomLeft && isTaken(MiddleLeft))
            return Point{1.15 * face, bottom}; // beside the corner menu
        if (index == TopCentre)
            return Point{width / 2, CRAMPED_SCALE * face};
        if (index == BottomCentre)
            return Point{width / 2 + face, height - face / 6}; // beside the foremost figure
    }

    // On a narrow stage the side seats move to the top or bottom centre, but only while nobody
    // holds that place, as two seats would otherwise share one point.
    if (width < ROOMY_WIDTH * face) {
        if (index == MiddleLeft && !isTaken(TopCentre))
            index = TopCentre;
        if (index == MiddleRight && !isTaken(BottomCentre))
            index = BottomCentre;
    }

    const std::array<Point, PLACES> points{{{left, top},
                                            {right, bottom},
                                            {right, top},
                                            {left, aboveCornerMenu},
                                            {left, middle},
                                            {right, middle},
                                            {width / 2, top},
                                            {width / 2, bottom}}};
    return points[static_cast<std::size_t>(index)];
}

// Shrinks just the two centre places of a cramped stage, using the same test as the positions, so
// size and point have to change together.
double PlayersPositionsCommander::scaleOfPlace(int index) {
    return isCramped() && (index == TopCentre || index == BottomCentre) ? CRAMPED_SCALE : 1;
}

int PlayersPositionsCommander::getDeckIndex(Point point) {
    return PLACE_OF_CELL[verticalPart(std::trunc(point.y))][horizontalPart(std::trunc(point.x))];
}

// Returns the stored places only if the whole list is usable. A wrong length, a place out of range
// or a duplicate, as in 0, 0, 2, 3, 4, 5, brings back the first places for everybody.
PlayersPositionsCommander::SeatOrder PlayersPositionsCommander::storedOrder() {
    const Value stored = ProfileUtil::getActiveProfileSettings()[PLAYERS_POSITION];
    SeatOrder order{};
    if (stored.items().size() != order.size())
        return FIRST_PLACES;
    for (std::size_t index = 0; index < order.size(); ++index) {
        const std::optional<int> place = stored.at(index).asInt(0, PLACES - 1);
        if (!place || std::ranges::count(stored.items(), stored.at(index)) > 1)
            return FIRST_PLACES;
        order[index] = *place;
    }
    return order;
}

void PlayersPositionsCommander::setNewAvatarPosition(Player& seat) {
    const int from = seat.data()->positionIndexInDeck;
    const int to = getDeckIndex(seat.position());
    // Exchanging two places keeps all of them distinct. With a seat moved from 0 to 6, 0 becomes
    // 6, 6 becomes 0 and 3 stays 3.
    const auto swapped = [from, to](int place) { return place == from ? to : place == to ? from : place; };

    Players& players = *globalVars().players;
    players.setWithoutAnimation(false);
    for (const PlayerPtr& player : players.localPlayersData())
        player->positionIndexInDeck = swapped(player->positionIndexInDeck);

    Value order = Value::list();
    // The stored order gets the same swap as the live players, including entries beyond the number
    // now playing.
    for (const int place : storedOrder())
        order.push(swapped(place));
    ProfileUtil::updateActiveProfileSettings(Value::map().set(PLAYERS_POSITION, order));
    // Sent even when the seat was dropped within its own place, where nothing is swapped but the
    // seat still has to return to its point.
    GameActions::dispatchGameAction(GameActionsEvents::SET_PLAYERS_POSITIONS);
}

} // namespace hd
