#pragma once

#include "platform/core/Owner.h"

#include <deque>
#include <string>

namespace hd {

struct Achievement;
struct TextMessage;

/// Pops achievements and messages up over everything else. They slide in from the top, one after another; only an
/// instant message does not wait, and grows over the card.
class NotificationAnimationContainer final : public Owner {
public:
    void addAchievement(const Achievement& achievement);
    void addTextMessage(const TextMessage& message);
    /// Forgets the messages that are still waiting; achievements keep their turn.
    void dropMessages();

private:
    struct Entry {
        std::string text;
        bool isAchievement = false;
    };

    void enqueue(Entry entry);
    void showNext();
    static void showInstant(std::string text);

    std::deque<Entry> notificationsToAnimate_;
    bool isAnimating_ = false;
};

} // namespace hd
