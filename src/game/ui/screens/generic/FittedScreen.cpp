/*
 * Holds `body` in a box that shrinks what does not fit, centred in a content area that cannot
 * scroll. A draw first lets the frame place its titles and buttons, then measures what they leave
 * and hands that to the box as its limits.
 */
#include "game/ui/screens/generic/FittedScreen.h"

#include "game/data/GameSettings.h"
#include "game/ui/control/ShrinkBox.h"

namespace hd {

namespace {

// Of the button size.
constexpr double BUTTON_GAP = 0.22;
constexpr double NARROWEST_COLUMN = 3.6;

} // namespace

FittedScreen::FittedScreen()
    : box_(content.add<ShrinkBox>()), body(box_.add<Group>(Layout::vertical(NARROW_GAP * baseScale()))) {
    screenLayout.verticalAlign = Align::Center;
    content.setScrollable(false);
}

void FittedScreen::showButtons(std::initializer_list<const ImageButton*> shown) {
    for (ImageButton* button : {&btnOk, &btnBack, &btnClose, &btnHome})
        button->setVisible(std::ranges::count(shown, button) > 0);
}

Size FittedScreen::bodyRoom() const {
    const double margin = NARROW_GAP * baseScale();
    // Landscape gives up a button's width on both sides, which keeps the body centred; portrait
    // gives up a button's height at the bottom.
    const double corner = btnBack.visible() || btnHome.visible() ? btnSize : margin;
    const double height = size().height - content.y();
    return isLandscape() ? Size{size().width - 2 * corner, height - margin}
                         : Size{size().width - 2 * margin, height - corner};
}

void FittedScreen::useButtonColumn() {
    body.setLayout(Layout::vertical(BUTTON_GAP * btnSize, Align::Justify));
    body.setMinWidth(NARROWEST_COLUMN * btnSize);
}

void FittedScreen::draw() {
    GenericScreen::draw();
    // Must follow the base's draw, which sets the content.y() that bodyRoom() reads.
    const Size room = bodyRoom();
    content.setHeight(room.height);
    box_.setMaxWidth(room.width);
    box_.setMaxHeight(room.height);
}

} // namespace hd
