#pragma once

#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

struct ScreenRecords;

/// A screen under the records hub. It has Close only while the hub has no screen of its own to return to.
class RecordsPage : public FittedScreen {
protected:
    RecordsPage(const ScreenRecords& records, std::string_view titleKey);
};

} // namespace hd
