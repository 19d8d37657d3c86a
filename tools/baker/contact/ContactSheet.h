#pragma once

#include "baker/Bitmap.h"

#include <string>

namespace hd::baker {

/// Pictures in labelled cells of one size, for judging many at a glance.
class ContactSheet {
public:
    ContactSheet(int columns, int cellWidth, int cellHeight);

    /// A picture larger than a cell is shrunk to fit.
    void add(std::string label, Bitmap picture);
    bool empty() const { return cells_.empty(); }
    Bitmap draw();

private:
    struct Cell {
        std::string label;
        Bitmap picture;
    };

    int columns_;
    int cellWidth_;
    int cellHeight_;
    std::vector<Cell> cells_;
};

} // namespace hd::baker
