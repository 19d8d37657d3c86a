#pragma once

#include "platform/core/Owner.h"

namespace hd {

/// Back and Menu at the table, where no menu or popup takes them. Under the black cover they do nothing.
class DeviceKeys final : public Owner {
public:
    DeviceKeys();

private:
    void onCover(bool covered);
    bool isTableInFront() const;
    void onBack();
    void onMenu();

    bool covered_ = false;
};

} // namespace hd
