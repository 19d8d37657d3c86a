#pragma once

#include "platform/core/Owner.h"

namespace hd {

struct CupNotice;

/// What waits for a player with a profile when the title has gone: a request to rate the game, a notice of the world
/// cup, and the maker's news of another game. The notice comes again with each return to the start screen.
class StartScreenNotices final : public Owner {
public:
    StartScreenNotices();

private:
    void afterIntro();
    void askForPromotion();
    void askForCupNotice();
    void showCupNotice(const CupNotice& notice);

    Scope cupRequests_;
};

} // namespace hd
