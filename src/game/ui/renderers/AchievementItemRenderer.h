#pragma once

#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"

namespace hd {

struct AchievementItem {
    std::string achName;
    bool isUnlocked = false;
};

/// A row of the achievements list: the name, faint while it is still to be earned.
class AchievementItemRenderer final : public ItemRenderer {
public:
    AchievementItemRenderer();

    void setData(const AchievementItem& item);

private:
    Size measure() override;
    void draw() override;

    Label& name_;
};

} // namespace hd
