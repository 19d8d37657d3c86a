/*
 * Shows an achievement's name in a single label, centred in the row and half transparent while
 * locked.
 */
#include "game/ui/renderers/AchievementItemRenderer.h"

#include "game/ui/MainTheme.h"

namespace hd {

namespace {

constexpr double LOCKED_ALPHA = 0.5;

} // namespace

AchievementItemRenderer::AchievementItemRenderer() : name_(add<Label>("", MainTheme::LABEL_SMALL_LIGHT_CENTERED)) {}

void AchievementItemRenderer::setData(const AchievementItem& item) {
    name_.setText(item.achName);
    name_.setAlpha(item.isUnlocked ? 1 : LOCKED_ALPHA);
}

Size AchievementItemRenderer::measure() {
    // The limit comes before the size is read, so that the row is measured with the name as it
    // fits the present room.
    name_.setMaxWidth(room().width);
    return name_.size();
}

void AchievementItemRenderer::draw() {
    name_.setX((size().width - name_.width()) / 2);
}

} // namespace hd
