#pragma once

#include "game/ui/MainUI.h"
#include "platform/ui/NumericStepper.h"
#include "support/game/GameFixture.h"
#include "views/game_view/SettingsContainer.h"

#include <gmock/gmock.h>

namespace hd {

/// The game, with the moves of a player in the menus.
class MenuFixture : public GameFixture {
protected:
    /// Taps what leads to another screen, and waits for that.
    void tapTo(std::string_view button, std::string_view screenId) {
        device.tap(button);
        waitForScreen(screenId);
    }

    void openFromCorner(std::string_view button, std::string_view screenId) {
        if (!SettingsContainer::isOpen())
            openCornerMenu();
        tapTo(button, screenId);
    }

    void closeMenu() {
        device.tap("close_button");
        waitUntil("the menu to close", [] { return !MainUI::instance().visible(); });
    }

    void step(std::string_view stepper, StyleNames direction, int times = 1) {
        for (; times > 0; --times)
            device.tap(*dynamic_cast<NumericStepper&>(device.get(stepper)).childByName(direction));
    }

    /// The text of the label of that name.
    std::string textOf(std::string_view name) { return dynamic_cast<Sprite&>(device.get(name)).childAt(0).shownText(); }

    /// Plays a Survival game from its Go button to the continue offer.
    void loseSurvivalAfter(int rightGrabs) {
        go();
        for (; rightGrabs > 0; --rightGrabs)
            grabRight();
        grabWrong();
        waitFor("Save me!");
        device.advance(1s);
    }

    void decline() { tapTo("close_button", MainUI::GAME_OVER); }
};

} // namespace hd
