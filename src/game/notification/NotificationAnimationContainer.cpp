#include "game/notification/NotificationAnimationContainer.h"

#include "game/GlobalVars.h"
#include "game/notification/NotificationScroll.h"
#include "game/notification/achievement/Achievement.h"
#include "game/notification/message/TextMessage.h"
#include "game/ui/MainUI.h"
#include "particles/Click.h"
#include "platform/display/Juggler.h"

namespace hd {

namespace {

constexpr Seconds SLIDE = 2s;
constexpr Seconds FADE = 2s;
constexpr Seconds GROW = 1s;
constexpr Seconds SHRINK = 1s;

/// From behind the scroll, so that it can still be read.
void sparkle(DisplayObject& scroll) {
    Sprite& layer = *scroll.parent();
    ParticleSystem& burst = Click::click(scroll, Click::Preset::Achievement, Click::ACHIEVEMENT_DUR);
    layer.addChildAt(burst, layer.childIndex(scroll));
}

} // namespace

void NotificationAnimationContainer::addAchievement(const Achievement& achievement) {
    enqueue({.text = Achievement::nameOf(achievement.id), .isAchievement = true});
}

void NotificationAnimationContainer::addTextMessage(const TextMessage& message) {
    if (!message.isInstant)
        enqueue({.text = message.text()});
    else if (!isAnimating_ || message.animateAnyway)
        showInstant(message.text());
}

void NotificationAnimationContainer::dropMessages() {
    std::erase_if(notificationsToAnimate_, [](const Entry& entry) { return !entry.isAchievement; });
}

void NotificationAnimationContainer::enqueue(Entry entry) {
    notificationsToAnimate_.push_back(std::move(entry));
    if (std::exchange(isAnimating_, true))
        return;
    // The scroll's picture and lettering come with the menu layer.
    if (MainUI::isInitialized())
        showNext();
    else
        MainUI::instance().once(UIEvent::INITIALIZED, this, &NotificationAnimationContainer::showNext);
}

void NotificationAnimationContainer::showNext() {
    isAnimating_ = !notificationsToAnimate_.empty();
    if (!isAnimating_)
        return;
    const Entry entry = std::move(notificationsToAnimate_.front());
    notificationsToAnimate_.pop_front();

    auto& scroll = globalVars().gpuContainer->add<NotificationScroll>(entry.text);
    scroll.hangFromTopEdge();
    const double restingY = scroll.y();
    scroll.setY(restingY - scroll.height());
    juggler()
        .tween(scroll, SLIDE)
        .to(Prop::y, restingY)
        .ease(Ease::InOut)
        .then([&scroll, sparkles = entry.isAchievement] {
            if (sparkles)
                sparkle(scroll);
        })
        .chain(FADE)
        .ownedBy(*this)
        .to(Prop::alpha, 0)
        .then([this, &scroll] {
            scroll.removeFromParent();
            showNext();
        });
}

void NotificationAnimationContainer::showInstant(std::string text) {
    if (!MainUI::isInitialized() || !globalVars().cardPlace)
        return;
    auto& scroll = globalVars().gpuContainer->add<NotificationScroll>(std::move(text));
    scroll.standOverCard();
    const double fullScale = scroll.scaleX();
    scroll.setScale(0);
    juggler()
        .tween(scroll, GROW)
        .to(Prop::scale, fullScale)
        .ease(Ease::OutBack)
        .chain(SHRINK)
        // The curve overshoots, and a scale below 0 would bring the scroll back upside down.
        .value(fullScale, 0, [&scroll](double scale) { scroll.setScale(std::max(scale, 0.0)); })
        .ease(Ease::OutBack)
        .then([&scroll] { scroll.removeFromParent(); });
}

} // namespace hd
