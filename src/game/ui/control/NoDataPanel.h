#pragma once

#include "game/ui/control/Panel.h"

namespace hd {

/// Stands where there are no records to show yet.
class NoDataPanel final : public Panel {
public:
    NoDataPanel();
};

} // namespace hd
