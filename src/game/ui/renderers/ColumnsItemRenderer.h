#pragma once

#include "game/ui/MainTheme.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"

#include <span>

namespace hd {

/// A row of a table: texts side by side, each as wide as a sample text. The wide columns share the width to spare,
/// the second alone unless a table names others.
class ColumnsItemRenderer : public ItemRenderer {
public:
    /// Makes this the row of titles above such rows, from a text key for each column.
    void showTitles(std::initializer_list<std::string_view> keys);
    /// Widens a column, never narrows it, to hold a text. Every row of a table and its titles must be told alike.
    void fitColumn(std::size_t column, std::string_view text);

protected:
    explicit ColumnsItemRenderer(std::span<const std::string_view> samples,
                                 std::initializer_list<std::size_t> wideColumns = {1});

    /// A text for each column. An accent is for titles, and for a row that is to stand out.
    void setCells(const std::vector<std::string>& texts, bool accent = false);

private:
    Size measure() override;
    void draw() override;
    double paddings() const { return static_cast<double>(widths_.size() + 1) * padding_; }

    const double padding_;
    double cellHeight_ = 0;
    std::vector<double> widths_;
    std::vector<bool> wide_;
    std::vector<Label*> cells_;
    bool accent_ = false;
};

} // namespace hd
