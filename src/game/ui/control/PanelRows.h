#pragma once

#include "platform/ui/Control.h"

namespace hd {

/// Arranges its controls in rows and stretches them to fill one rectangle, like the panes of a window.
class PanelRows final : public Control {
public:
    using Row = std::vector<Control*>;

    explicit PanelRows(double gap) : gap_(gap) {}

    /// Every child belongs in one of the rows.
    void arrange(const std::vector<Row>& rows);

private:
    double naturalWidth(const Row& row) const;

    double gap_;
};

} // namespace hd
