/*
 * Shows the long description of whichever game mode is selected in the tabs. Each CHANGE of the
 * tabs replaces the text of a single label.
 */
#include "game/ui/screens/GameModesScreen.h"

#include "game/ui/control/GameModeTabs.h"
#include "game/ui/control/Panel.h"

namespace hd {

namespace {

constexpr double TEXT_WIDTH = 0.8; ///< of the screen
constexpr double TEXT_MARGIN = 50; ///< design units

std::string_view descriptionKey(GameMode mode) {
    if (mode == GameMode::Survival)
        return "mode.survival.long_description";
    // Any mode but Survival and VsWorld gets the hotseat text, so a new mode needs a branch of its
    // own.
    return mode == GameMode::VsWorld ? "mode.vs_world.long_description" : "mode.hotseat.long_description";
}

} // namespace

GameModesScreen::GameModesScreen()
    : tabs_(body.add<GameModeTabs>()), description_(body.add<Panel>(Layout::vertical(), Insets::all(TEXT_MARGIN))
                                                        .add<Label>("", MainTheme::LABEL_SMALL_LIGHT_LEFTALIGNED)) {}

void GameModesScreen::initializeScreen() {
    showButtons({&btnBack, &btnClose});
    header.setText(localize("settings.help_tab"));
    subtitle.setText(localize("settings.game_modes"));
    screenLayout.verticalAlign = Align::Start;
    tabs_.addEventListener(CHANGE, this, &GameModesScreen::showDescription);
    // The label starts empty, so the first text is set here without waiting for a CHANGE.
    showDescription();
}

void GameModesScreen::drawDefault() {
    const double room = bodyRoom().width;
    tabs_.setMaxWidth(room);
    // The margin is in design units and is scaled before it is taken off both sides. At scale 1, a
    // screen of 1000 and a room of 850 give min(800, 850 - 100) = 750.
    description_.setWidth(std::min(TEXT_WIDTH * size().width, room - 2 * TEXT_MARGIN * baseScale()));
}

void GameModesScreen::showDescription() {
    description_.setText(localize(descriptionKey(tabs_.selectedMode())));
}

} // namespace hd
