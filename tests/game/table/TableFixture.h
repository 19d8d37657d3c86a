#pragma once

#include "game/GlobalVars.h"
#include "support/game/GameFixture.h"
#include "views/game_view/CardPlace.h"
#include "views/game_view/GameTable.h"

namespace hd {

/// The game at the castle's gate, with short ways to what is on the table.
class TableFixture : public GameFixture {
protected:
    void SetUp() override {
        useScreen({1280, 720});
        launchToCastle();
    }

    static TableFigure& figure(FigureType type) { return *globalVars().gameTable->getFigure(type); }
    static CardPlace& cardPlace() { return *globalVars().cardPlace; }
    /// The copy of a figure that is off the table, or null.
    DisplayObject* standIn(FigureType type) { return device.find(std::string(type.name) + "Move"); }
};

} // namespace hd
