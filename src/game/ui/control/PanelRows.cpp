/*
 * Works in two passes: the first finds the widest row at natural sizes, the second stretches every
 * row to that width.
 */
#include "game/ui/control/PanelRows.h"

namespace hd {

void PanelRows::arrange(const std::vector<Row>& rows) {
    double width = 0;
    for (const Row& row : rows) {
        for (Control* pane : row) {
            // Sizes left by an earlier call would otherwise count as natural.
            pane->resetWidth();
            pane->resetHeight();
        }
        width = std::max(width, naturalWidth(row));
    }

    double y = 0;
    for (const Row& row : rows) {
        // In a rectangle 360 wide, a row of three panes that measures 300 gives each pane 20 more.
        const double extra = (width - naturalWidth(row)) / static_cast<double>(row.size());
        const double height = std::ranges::max(row, {}, &Control::height)->height();
        double x = 0;
        for (Control* pane : row) {
            pane->setSize(pane->width() + extra, height);
            pane->setPosition(x, y);
            x += pane->width() + gap_;
        }
        y += height + gap_;
    }
    setSize(width, y - gap_);
}

double PanelRows::naturalWidth(const Row& row) const {
    double width = -gap_;
    for (const Control* pane : row)
        width += pane->width() + gap_;
    return width;
}

} // namespace hd
