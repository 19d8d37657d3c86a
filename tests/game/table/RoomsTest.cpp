/*
 * Checks the rooms behind the table: that figures can be touched in them, that loading one does
 * not get in the way of leaving, and that the vault's dripping follows both the room and the sound
 * setting. Rooms load over time, so showRoom() waits for the load to end before a test looks at
 * the result.
 */
#include "event/ContainerInitializationProgress.h"
#include "event/InitializationProgress.h"
#include "game/data/Assets.h"
#include "game/data/SoundController.h"
#include "game/table/TableFixture.h"
#include "views/game_view/GameViewBackGround.h"

#include <fmt/format.h>

namespace hd {
namespace {

class Rooms : public TableFixture {
protected:
    void showRoom(GameMode mode) {
        GameViewBackGround::setSkinIndexByGameMode(mode);
        waitUntil("the room", [] { return !GameViewBackGround::loadingSkin(); });
    }
    // The log of sounds is emptied first, so a drop from an earlier stretch cannot count for this
    // one.
    bool dripsWithin(Seconds time) {
        device.soundsPlayed().clear();
        device.advance(time);
        return std::ranges::count(device.soundsPlayed(), SoundController::DROP) > 0;
    }
};

TEST_F(Rooms, EveryFigureCanBeSeenAndTouchedOnEveryScreen) {
    enterSurvival();
    go();
    for (const GameMode mode : GAME_MODES) {
        showRoom(mode);
        for (const Size screen : {Size{1280, 720}, Size{1280, 960}, Size{720, 1280}}) {
            device.resize(screen);
            device.advanceFrames();
            const std::string view =
                fmt::format("{}_{}x{}", GameViewBackGround::skinName(), screen.width, screen.height);
            // The name tells which of the combinations failed, as the skin's name followed by
            // _1280x720.
            SCOPED_TRACE(view);
            EXPECT_TRUE(device.find(GameViewBackGround::skinName()));
            for (const FigureType type : FigureType::TYPES)
                EXPECT_EQ(device.stage().hitTest(pointOn(type)), &figure(type)) << type.name;
            EXPECT_LE(device.drawCalls(), 30);
        }
    }
}

// A room load is started at the very moment the cover is up. It must be over or dropped once the
// view has switched, since a load still marked as running would hold up the next entry. Survival
// then has to show its own vault.
TEST_F(Rooms, LeavingWhileARoomLoadsDoesNotBlockTheNextEntry) {
    enterLocalGame({"Bob"});
    Scope leaving;
    // Ahead of the scene's own handler, which stops the table under the cover.
    InitializationProgress::once(InitializationEvent::SHOWED_BLACK_LOCK, &leaving,
                                 [] { GameViewBackGround::setSkinIndex(Skin::Hall); });
    ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::RETURN_TO_START_SCREEN);
    waitForViewSwitch();
    EXPECT_FALSE(GameViewBackGround::loadingSkin());

    device.advance(1s);
    enterSurvival();
    EXPECT_TRUE(device.find(Assets::VAULT_BG));
    EXPECT_FALSE(device.find(Assets::LIBRARY_BG));
}

TEST_F(Rooms, TheVaultDripsOnlyWhileItIsShownAndEffectsAreOn) {
    SoundController::enableSound();
    enterSurvival();
    EXPECT_TRUE(dripsWithin(5s));
    SoundController::disableSound();
    EXPECT_FALSE(dripsWithin(5s));
    // Sound is switched on again before the room changes, so the silence that follows can come
    // only from the room.
    SoundController::enableSound();
    showRoom(GameMode::Hotseat);
    EXPECT_FALSE(dripsWithin(5s));
}

} // namespace
} // namespace hd
