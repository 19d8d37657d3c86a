#pragma once

#include "event/InitializationEvent.h"
#include "event/Latch.h"
#include "event/StaticBus.h"

namespace hd {

/// The start-up bus: the black cover's comings and goings, and the counted steps that build start screen and table.
class InitializationProgress final : public StaticBus<InitializationProgress> {
public:
    static void dispatchEvent(const Event<>& event) { dispatcher().dispatchEvent(event); }

    // Whoever wants the screen covered calls `showBlackLock` and waits for SHOWED_BLACK_LOCK; likewise for its removal.
    // The screen does not turn in between.
    static void showBlackLock();
    static void showedBlackLock();
    static void removeBlackLock();
    static void removedBlackLock();
    static void showLoaderLock();
    static void contentFailed(const std::string& path);

    // Each piece of the start screen reports once.
    static void startScreenContentInitialization();
    static void firstStartScreenStepInitialization();
    static void secondStartScreenStepInitialization();
    static void ghostStormCastleInit();
    /// Lifts the first cover, once, if both start-screen steps are complete.
    static void deleteBlackBgInStart();
    static void startMoveUp();

    // Each piece of the table reports once.
    static void firstGameViewStepInitialization();
    static void secondGameViewStepInitialization();
    static void thirdGameViewStepInitialization();
    static void fourthGameViewStepInitialization();

private:
    Latch startScreenContent_{2};     ///< the theme, the start-screen atlas
    Latch firstStartScreenStep_{3};   ///< two sky layers, the title
    Latch secondStartScreenStep_{18}; ///< the castle and all around it
    Latch ghostStormCastle_{3};
    bool startScreenFinished_ = false;

    Latch firstGameViewStep_{1};  ///< the room
    Latch secondGameViewStep_{2}; ///< the seats, the card faces
    Latch thirdGameViewStep_{10}; ///< five standing and five flying figures
    Latch fourthGameViewStep_{4}; ///< the card's place, back, background and frame
};

} // namespace hd
