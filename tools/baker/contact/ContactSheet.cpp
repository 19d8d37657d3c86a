/*
 * Lays out the collected pictures in a grid with cairo and returns it as one bitmap. The sheet's
 * size follows from the number of cells, so draw comes after the last add and needs at least one
 * picture: the column count is a divisor.
 */
#include "baker/contact/ContactSheet.h"

#include "baker/Codecs.h"

#include <algorithm>

namespace hd::baker {

namespace {

constexpr int MARGIN = 8;
constexpr int LABEL_HEIGHT = 18;

} // namespace

ContactSheet::ContactSheet(int columns, int cellWidth, int cellHeight)
    : columns_(columns), cellWidth_(cellWidth), cellHeight_(cellHeight) {}

void ContactSheet::add(std::string label, Bitmap picture) {
    cells_.push_back({std::move(label), std::move(picture)});
}

Bitmap ContactSheet::draw() {
    const int count = int(cells_.size());
    const int columns = std::min(columns_, count);
    const int stepX = cellWidth_ + MARGIN;
    const int stepY = cellHeight_ + LABEL_HEIGHT + MARGIN;
    // The rows are rounded up: 25 cells in 12 columns take (25 + 11) / 12 = 3.
    Bitmap sheet(MARGIN + columns * stepX, MARGIN + (count + columns - 1) / columns * stepY);
    const Canvas canvas(cairo_create(surfaceOf(sheet).get()));
    cairo_t* pen = canvas.get();
    cairo_set_source_rgb(pen, 0.23, 0.21, 0.31);
    cairo_paint(pen);
    cairo_set_font_size(pen, 11);

    for (int index = 0; auto& [label, picture] : cells_) {
        // Drops the last cell's shift and scale, which would otherwise add up.
        cairo_identity_matrix(pen);
        const auto row = index / columns;
        cairo_translate(pen, MARGIN + index % columns * stepX, MARGIN + row * stepY);
        ++index;
        cairo_set_source_rgb(pen, 1, 1, 1);
        cairo_move_to(pen, 0, cellHeight_ + 13);
        cairo_show_text(pen, label.c_str());

        // Never above 1, so small pictures keep their size. A 278x433 card in a 139x216 cell is
        // scaled by 216 / 433, the smaller ratio.
        const double scale =
            std::min({1.0, double(cellWidth_) / picture.width(), double(cellHeight_) / picture.height()});
        cairo_scale(pen, scale, scale);
        // A lighter ground shows how far the picture's frame reaches.
        cairo_set_source_rgb(pen, 0.33, 0.3, 0.42);
        cairo_rectangle(pen, 0, 0, picture.width(), picture.height());
        cairo_fill(pen);
        cairo_set_source_surface(pen, surfaceOf(picture).get(), 0, 0);
        cairo_paint(pen);
    }
    return sheet;
}

} // namespace hd::baker
