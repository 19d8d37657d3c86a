/*
 * Draws a room as six cells centred in fixed shares of the row's width, so rows line up whatever
 * they hold. setData() fills the labels and shows either a tick or a dash for each on/off option;
 * draw() then places all of them through placeInColumn().
 */
#include "game/ui/renderers/RoomItemRenderer.h"

#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/data/RoomRow.h"

#include <fmt/format.h>

namespace hd {
namespace {

constexpr double MARGIN = 5;
/// In lines of text, so that a finger can hit a row.
constexpr double ROW_HEIGHT = 1.6;
constexpr double OFF_ALPHA = 0.45;

double lineHeight() {
    return Label::sizeOf("0", MainTheme::LABEL_SMALL_BOLD_LIGHT_CENTERED).height;
}

} // namespace

void RoomItemRenderer::placeInColumn(DisplayObject& object, int column, Size row) {
    // With shares of 0.35 and 0.13, column 0 is centred at 0.175 of the width, column 1 at 0.415
    // and column 5 at 0.935.
    const double middle = column == 0 ? BIG_CELL_RATIO / 2 : BIG_CELL_RATIO + (column - 0.5) * SMALL_CELL_RATIO;
    object.setPosition(middle * row.width - object.width() / 2, (row.height - object.height()) / 2);
}

// Fields are initialised in the order of their declaration, and each adds a child. That makes the
// first COLUMNS children the cells, which draw() relies on: moving a field moves its column.
RoomItemRenderer::RoomItemRenderer()
    : host_(addLabel()), players_(addLabel()), cards_(addLabel()), knockout_(addTick()), babyMode_(addTick()),
      countdown_(addLabel()), knockoutOff_(addDash()), babyModeOff_(addDash()) {
    setHighlight(MainTheme::defaultBgTexture());
}

Label& RoomItemRenderer::addLabel() {
    auto& label = add<Label>("", MainTheme::LABEL_SMALL_BOLD_LIGHT_CENTERED);
    label.setOverflow(Overflow::Shrink);
    return label;
}

Label& RoomItemRenderer::addDash() {
    Label& dash = addLabel();
    dash.setText("–");
    dash.setAlpha(OFF_ALPHA);
    return dash;
}

Image& RoomItemRenderer::addTick() {
    auto& tick = add<Image>(MainUI::texture("check"));
    // One line of text high, whatever the size of the picture in the atlas.
    tick.setScale(lineHeight() / tick.height());
    return tick;
}

void RoomItemRenderer::setData(const RoomRow& room) {
    setName("room_" + room.host);
    host_.setText(room.host);
    players_.setText(fmt::format("{}/{}", room.curPlayers, room.maxPlayers));
    cards_.setText(std::to_string(room.options().maxCardsShown));
    // Knockout is the rule that errors are not allowed, hence the negation.
    knockout_.setVisible(!room.options().errorsAllowed);
    knockoutOff_.setVisible(!knockout_.visible());
    babyMode_.setVisible(room.options().isBabyModeEnabled);
    babyModeOff_.setVisible(!babyMode_.visible());
    countdown_.setText(std::to_string(room.options().countdown));
}

Size RoomItemRenderer::measure() {
    // No width is asked for: the columns are shares of whatever width the row is given.
    return {0, ROW_HEIGHT * lineHeight() + 2 * MARGIN};
}

void RoomItemRenderer::draw() {
    host_.setMaxWidth(BIG_CELL_RATIO * size().width - 2 * MARGIN);
    for (int column = 0; column < COLUMNS; ++column)
        placeInColumn(childAt(column), column, size());
    // The dashes come after the six cells, so the loop does not reach them; each takes the column
    // of its tick.
    placeInColumn(knockoutOff_, childIndex(knockout_), size());
    placeInColumn(babyModeOff_, childIndex(babyMode_), size());
}

} // namespace hd
