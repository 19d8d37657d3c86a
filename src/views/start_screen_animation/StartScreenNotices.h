#pragma once

#include "platform/core/Owner.h"

namespace hd {

/// What waits for a player with a profile when the title has gone: a request to rate the game, and the maker's news of
/// another one.
class StartScreenNotices final : public Owner {
public:
    StartScreenNotices();

private:
    void afterIntro();
    void askForPromotion();
};

} // namespace hd
