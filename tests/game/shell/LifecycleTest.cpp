/*
 * Runs the whole game on a simulated device and checks what it does when it is launched, sent to
 * the background, left or given damaged content. Each test brings the game to a state, moves the
 * device's clock by seconds or frames, and then looks at what the device plays, shows or was asked
 * to do. The clock moves when a test moves it, so fades and loading can be caught halfway.
 */
#include "Hauntdash.h"
#include "game/utils/AppsUtil.h"
#include "support/game/GameFixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace hd {
namespace {

namespace fs = std::filesystem;

using Lifecycle = GameFixture;

TEST_F(Lifecycle, MusicIsOnUnlessSwitchedOffAndRestsInTheBackground) {
    storeProfile();
    launch();
    EXPECT_TRUE(SoundController::soundEnabled());
    EXPECT_EQ(device.music(), "music_intro");
    device.minimise();
    // Deactivation is sent once more on top of the minimising: a single restore must still bring
    // the music back.
    device.runtime().dispatchEvent(Runtime::DEACTIVATE);
    EXPECT_EQ(device.music(), "");
    device.restore();
    EXPECT_EQ(device.music(), "music_intro");
    // When the piece runs out, the intro must go on instead of leaving silence.
    device.finishMusic();
    EXPECT_EQ(device.music(), "music_intro");

    ProfileUtil::getActiveProfileSettings().set("isMusicEnabled", false);
    relaunch();
    device.minimise();
    device.restore();
    EXPECT_EQ(device.music(), "");
}

TEST_F(Lifecycle, TheTableHasItsOwnMusicAndBackLeadsOutStepByStep) {
    launchToCastle();
    enterSurvival();
    EXPECT_THAT(device.music(), testing::StartsWith("music_game"));
    device.pressKey(Key::Back);
    // The second Back comes while the view is still changing and must be swallowed. Only after the
    // change does Back ask to quit.
    device.pressKey(Key::Back);
    EXPECT_FALSE(device.quitRequested()) << "not while the cover comes in";
    waitForViewSwitch();
    EXPECT_EQ(device.music(), "music_intro");
    device.pressKey(Key::Back);
    EXPECT_TRUE(device.quitRequested());
}

TEST_F(Lifecycle, CoverFadesThatOverlapBothReportTheirEnd) {
    launch();
    device.advanceFrames(2);
    Scope listening;
    std::string heard;
    InitializationProgress::once(InitializationEvent::SHOWED_BLACK_LOCK, &listening, [&] { heard += "in "; });
    InitializationProgress::once(InitializationEvent::REMOVED_BLACK_LOCK, &listening, [&] { heard += "out"; });
    InitializationProgress::showBlackLock();
    // The removal starts 0.5 s into the showing, so the two fades overlap. The exact text "in out"
    // proves that each end was reported once and in order.
    device.advance(0.5s);
    InitializationProgress::removeBlackLock();
    device.advance(1.1s);
    EXPECT_EQ(heard, "in out");
    EXPECT_FALSE(device.find("cover"));
}

TEST_F(Lifecycle, TheFirstLanguageIsTheSystemsUntilTheProfileHasOne) {
    device.options().facts.language = "de";
    relaunch();
    EXPECT_EQ(ResourceManager::instance().locale(), "de_DE");
    AppsUtil::createProfile("Ann");
    ProfileUtil::getActiveProfileSettings().set("locale", "ja_JP");
    relaunch();
    EXPECT_EQ(ResourceManager::instance().locale(), "ja_JP");
}

TEST_F(Lifecycle, ADamagedPictureIsNamedOnTheCover) {
    // The damage is done to a copy of the content, so the content that the device normally uses
    // stays whole.
    const fs::path content = device.dataDirectory() / "content";
    fs::create_directories(content);
    fs::copy(fs::canonical(device.runtime().contentDirectory()), content, fs::copy_options::recursive);
    const fs::path damaged = content / "images/content/2048/castleAtlas.ktx";
    fs::remove(damaged);
    std::ofstream(damaged) << "no picture";
    device.options().contentDirectory = content;
    device.restart();
    device.launch<Hauntdash>();
    device.advance(2s);
    EXPECT_THAT(device.shownTexts(), testing::Contains(testing::HasSubstr("castleAtlas.ktx")));
}

TEST_F(Lifecycle, PicturesAreFoundByExactNameAndOutliveTheirRelease) {
    launch();
    const Scope owner;
    EXPECT_NE(Assets::getReturnTexturFromAtlas("cardBack"), Assets::getReturnTexturFromAtlas("cardBackground"));
    // The texture held here must keep its size after the cache has let go of its atlas.
    const Texture castle = Assets::getReturnTexturFromAtlas(Assets::CASTLE_LAYER1);
    Assets::removeAtlaseFromCache(Assets::CASTLE_LAYER1);
    EXPECT_FALSE(Assets::isTextureLoaded(Assets::CASTLE_LAYER2));
    EXPECT_GT(castle.width(), 0);

    std::string answered;
    for (const Assets::Name name : {Assets::CASTLE_LAYER2, Assets::CASTLE_LAYER1})
        Assets::getTexturFromAtlas(owner, name, [&, name](const Texture&) { answered += name; });
    // Nothing is answered within the request itself. The answers come in later frames, in the
    // order of asking.
    EXPECT_EQ(answered, "");
    device.advanceFrames(2);
    EXPECT_EQ(answered, "castle_2castle_1");
}

} // namespace
} // namespace hd
