#include "game/notification/NotificationAnimationContainer.h"

#include "game/GlobalVars.h"
#include "game/notification/NotificationScroll.h"
#include "game/notification/ReadableView.h"
#include "game/notification/achievement/Achievement.h"
#include "game/notification/message/TextMessage.h"
#include "game/ui/MainUI.h"
#include "particles/Click.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Juggler.h"

namespace hd {

namespace {

constexpr Seconds SLIDE = 2s;
constexpr Seconds FADE = 2s;
constexpr Seconds GROW = 1s;
constexpr Seconds SHRINK = 1s;
/// How far beyond its size an instant pop-up grows on its way.
constexpr double OVERSHOOT = 1.1;
constexpr int FRAMES_FREE = 6;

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
    if (scroll_ && turn_ == Turn::Waiting && !isAchievement_) {
        scroll_->removeFromParent();
        endTurn();
    }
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

// The scroll waits unseen on top of everything, where it has already been given its size.
void NotificationAnimationContainer::showNext() {
    isAnimating_ = !notificationsToAnimate_.empty();
    if (!isAnimating_)
        return;
    const Entry entry = std::move(notificationsToAnimate_.front());
    notificationsToAnimate_.pop_front();

    auto& scroll = globalVars().gpuContainer->add<NotificationScroll>(entry.text);
    scroll.setVisible(false);
    scroll_ = scroll;
    isAchievement_ = sparkles_ = entry.isAchievement;
    turn_ = Turn::Waiting;
    fadeStarted_.reset();
    framesFree_ = 0;
    freePlace_.reset();
    watch();
    scheduler().addEventListener(ENTER_FRAME, &watching_, [this] { watch(); });
}

// A place counts once it has stayed free for a moment: what slides or bounces on its way to rest would take it again.
void NotificationAnimationContainer::watch() {
    if (!scroll_)
        return endTurn();
    const ReadableView view = ReadableView::look();
    if (turn_ == Turn::Waiting) {
        const bool free = !view.covered() && scroll_->hangFromEdge(view);
        const std::optional<Rect> place = free ? std::optional(scroll_->bounds()) : std::nullopt;
        framesFree_ = place && place == freePlace_ ? framesFree_ + 1 : 0;
        freePlace_ = place;
        if (framesFree_ >= FRAMES_FREE)
            slideIn();
    } else if (view.covered() || scroll_->hidesAnything(view)) {
        giveWay();
    }
}

void NotificationAnimationContainer::slideIn() {
    NotificationScroll& scroll = *scroll_;
    turn_ = Turn::Shown;
    scroll.setVisible(true);
    scroll.setAlpha(1);
    const double restingY = scroll.y();
    const bool fromTop = scroll.edge() == NotificationScroll::Edge::Top;
    scroll.setY(fromTop ? restingY - scroll.height() : restingY + scroll.height());
    juggler()
        .tween(scroll, SLIDE)
        .to(Prop::y, restingY)
        .ease(Ease::InOut)
        .then([this, &scroll] {
            fadeStarted_ = scheduler().now();
            if (std::exchange(sparkles_, false))
                sparkle(scroll);
        })
        .chain(FADE)
        .to(Prop::alpha, 0)
        .then([this, &scroll] {
            scroll.removeFromParent();
            endTurn();
        });
}

// At once, since it hides what has just come. Unless the player has had most of the time to read it, it is shown
// again as soon as it can be.
void NotificationAnimationContainer::giveWay() {
    NotificationScroll& scroll = *scroll_;
    juggler().removeTweens(scroll);
    if (fadeStarted_ && scheduler().now() - *fadeStarted_ >= FADE / 2) {
        scroll.removeFromParent();
        return endTurn();
    }
    scroll.setVisible(false);
    fadeStarted_.reset();
    framesFree_ = 0;
    freePlace_.reset();
    turn_ = Turn::Waiting;
}

void NotificationAnimationContainer::endTurn() {
    watching_.cancel();
    scroll_.reset();
    turn_ = Turn::Waiting;
    showNext();
}

void NotificationAnimationContainer::showInstant(std::string text) {
    if (!MainUI::isInitialized() || !globalVars().cardPlace)
        return;
    auto& scroll = globalVars().gpuContainer->add<NotificationScroll>(std::move(text));
    if (!scroll.standOverCard(ReadableView::look(), OVERSHOOT))
        return scroll.removeFromParent();
    // It is too short to wait and be shown again.
    scheduler().addEventListener(ENTER_FRAME, &scroll, [&scroll] {
        if (scroll.hidesAnything(ReadableView::look()))
            scroll.removeFromParent();
    });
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
