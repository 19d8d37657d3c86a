#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Time.h"
#include "platform/core/Weak.h"
#include "platform/display/Geometry.h"

#include <deque>
#include <string>

namespace hd {

struct Achievement;
struct TextMessage;
class NotificationScroll;

/// Pops achievements and messages up over everything else. They slide in from an edge, one after another; only an
/// instant message does not wait, and grows over the card.
///
/// A pop-up never hides what the player has to read. Its turn waits until the screen offers it a place that stays free,
/// and a pop-up that something to read comes under gives way, and is shown again unless it has mostly faded.
class NotificationAnimationContainer final : public Owner {
public:
    void addAchievement(const Achievement& achievement);
    void addTextMessage(const TextMessage& message);
    /// Forgets the messages that are still waiting, also one whose turn has come but that has found no place yet;
    /// achievements keep their turn.
    void dropMessages();

private:
    struct Entry {
        std::string text;
        bool isAchievement = false;
    };
    enum class Turn { Waiting, Shown };

    void enqueue(Entry entry);
    void showNext();
    void watch();
    void slideIn();
    void giveWay();
    void endTurn();
    static void showInstant(std::string text);

    std::deque<Entry> notificationsToAnimate_;
    /// From the start of a queued pop-up's turn to the end of the last one's fade.
    bool isAnimating_ = false;
    Turn turn_ = Turn::Waiting;
    bool isAchievement_ = false;
    bool sparkles_ = false;
    Weak<NotificationScroll> scroll_;
    std::optional<Milliseconds> fadeStarted_;
    std::optional<Rect> freePlace_;
    int framesFree_ = 0;
    Scope watching_;
};

} // namespace hd
