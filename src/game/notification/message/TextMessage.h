#pragma once

#include <string>
#include <vector>

namespace hd {

/// A short notice to the player.
struct TextMessage {
    std::string id;
    /// What "{0}", "{1}", … stand for. They are shown as they are, whoever wrote them.
    std::vector<std::string> parameters{};
    /// It appears over the card at once, or not at all while a queued pop-up is shown…
    bool isInstant = false;
    /// …unless this is set.
    bool animateAnyway = false;

    /// In the present language.
    std::string text() const;
};

/// The payload of GameEvent::TEXT_MESSAGE_INITIATED.
struct TextMessageInitiated {
    const TextMessage& textMessage;
};

/// Has the message shown.
void messageInitiated(const TextMessage& message);

} // namespace hd
