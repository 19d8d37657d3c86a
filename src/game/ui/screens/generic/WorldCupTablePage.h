#pragma once

#include "game/ui/control/Panel.h"
#include "game/ui/control/TitledList.h"
#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

/// A page that ends in one of the world cup's tables, which takes all the height that is left.
class WorldCupTablePage : public FittedScreen {
protected:
    /// How long a table takes to scroll to the row that matters.
    static constexpr Seconds SCROLL_TIME = 1s;

    WorldCupTablePage();

    /// It shows its spinner at first.
    template <std::derived_from<TitledList> Table>
    Table& addTable(std::unique_ptr<Table> table) {
        table_ = table.get();
        table->setLoading(true);
        return body.add<Panel>(Layout::vertical()).addChild(std::move(table));
    }

    void drawDefault() override;

private:
    TitledList* table_ = nullptr;
};

} // namespace hd
