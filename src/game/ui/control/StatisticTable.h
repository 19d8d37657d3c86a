#pragma once

#include "game/ui/control/Panel.h"

namespace hd {

/// Named figures on a panel, in two columns that line up.
class StatisticTable final : public Panel {
public:
    struct Row {
        std::string_view nameKey;
        std::string value;
        /// A spinner stands in for the value.
        bool isPending = false;
    };

    /// Stands for a figure that there is not.
    static constexpr std::string_view NO_VALUE = " - ";
    /// A time with its unit; NO_VALUE for an infinite one.
    static std::string seconds(double time);

    explicit StatisticTable(const std::vector<Row>& rows = {});

    /// Each value's label is named after its row's key.
    void setRows(const std::vector<Row>& rows);

private:
    Group& names_;
    Group& values_;
};

} // namespace hd
