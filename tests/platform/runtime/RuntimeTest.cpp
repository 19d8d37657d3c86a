/*
 * Tests the runtime in two settings. The first tests drive a TestDevice, whose clock, screen and
 * music they move by hand, so that frame counts and pixels can be stated exactly. The DesktopTest
 * cases run the real SDL loop instead: they queue work in listeners and timers before run(), which
 * blocks until something quits. In both, callbacks add words to a log, and the order of the log is
 * what several tests compare.
 */
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "support/FakeOpener.h"
#include "support/TestDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace hd {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Notes what the runtime tells it.
class Application : public Owner {
public:
    // Keeps a reference to the log, which therefore has to outlive this object. Each launch
    // argument becomes an entry of its own.
    explicit Application(Log& log) {
        runtime().addEventListener(Runtime::INVOKE, this, [&](const Log& arguments) {
            log.insert(log.end(), arguments.begin(), arguments.end());
        });
        // The lambda copies the event, because the list it is taken from is gone once the loop
        // ends.
        for (const Event<>& event : {Runtime::ACTIVATE, Runtime::DEACTIVATE, Runtime::EXITING})
            runtime().addEventListener(event, this, [&log, event] { log.emplace_back(event.name); });
    }
};

// Two seconds in the foreground at 60 frames each make 120, and the five in the background add
// none. The scheduler's timer falls due at 1.5 s, half a second after minimising, hence between
// "deactivate" and the second "activate". The juggler's call counts foreground time alone: one
// second before and half a second after the restore.
TEST(RuntimeTest, FramesStopInTheBackgroundWhileTimersGoOn) {
    Log log;
    TestDevice device({.arguments = {"request_ids=5"}});
    device.launch<Application>(log);
    int frames = 0;
    scheduler().addEventListener(ENTER_FRAME, &device, [&] { ++frames; });
    scheduler().after(device, 1500ms, [&] { log.push_back("timer"); });
    juggler().delayCall(device, 1.5s, [&] { log.push_back("call"); });
    device.advance(1s);
    device.minimise();
    device.advance(5s);
    device.restore();
    device.advance(1s);
    device.quit();
    EXPECT_EQ(frames, 120);
    EXPECT_THAT(log, ElementsAre("request_ids=5", "activate", "deactivate", "timer", "activate", "call", "exiting"));
}

TEST(RuntimeTest, ARestartKeepsTheDataAndRepeatsTheChance) {
    TestDevice device;
    // The temporary stream closes at the end of the statement, so the note is on disk before the
    // restart.
    std::ofstream(device.dataDirectory() / "note") << "kept";
    const double draw = rng().next();
    // Held by this variable across the restart, while the screenshots draw before and after it.
    // Their pictures are not compared; the point is that drawing goes on.
    const Texture outlivesItsContext = Texture::fromBitmap(Bitmap(1, 1));
    device.stage().add<Image>(outlivesItsContext);
    device.screenshot();
    device.restart();
    device.screenshot();
    // The first draw after the restart equals the first one before it, so the generator starts
    // from the same state again.
    EXPECT_EQ(rng().next(), draw);

    Log log;
    for (const char* name : {"note", "missing"}) {
        runtime().readFile(device, device.dataDirectory() / name,
                           [&](std::optional<std::string> bytes) { log.push_back(bytes.value_or("nothing")); });
    }
    device.advanceFrames();
    EXPECT_THAT(log, ElementsAre("kept", "nothing"));
}

TEST(RuntimeTest, ReportsAnUncaughtErrorAndCarriesOn) {
    TestDevice device;
    bool carriedOn = false;
    // Both calls are due at the same time, so the second shows that the first one's exception does
    // not take the rest of the queue with it.
    juggler().delayCall(device, 0s, [] { throw std::runtime_error("Boo!"); });
    juggler().delayCall(device, 0s, [&] { carriedOn = true; });
    device.advance(0.1s);
    EXPECT_THAT(device.takeErrors(), ElementsAre("Boo!"));
    EXPECT_TRUE(carriedOn);
}

TEST(RuntimeTest, LetterboxesAndHoldsATurnBackWhileRotationIsOff) {
    TestDevice device({.screen = {400, 90}});
    std::vector<Size> sizes{device.stage().stageSize()};
    device.stage().addEventListener(Stage::RESIZE, &device, [&](Size size) { sizes.push_back(size); });
    // Reaches far beyond the stage on all sides, so black next to it proves that the bars cover
    // what lies outside. The stage is 160 wide on a screen of 400, which leaves bars of (400 -
    // 160) / 2 = 120.
    device.stage().add<Quad>(1000, 1000, 0xFF0000).setPosition(-500, -500);
    EXPECT_EQ(device.pixelAt(119, 45), 0x000000);
    EXPECT_EQ(device.pixelAt(120, 45), 0xFF0000);

    runtime().setAutoOrients(false);
    device.resize({320, 480});
    // The stage stays 160 by 90 and is drawn at twice its size, 320 by 180, which leaves (480 -
    // 180) / 2 = 150 above it.
    EXPECT_EQ(device.pixelAt(0, 149), 0x000000);
    EXPECT_EQ(device.pixelAt(0, 150), 0xFF0000);
    runtime().setAutoOrients(true);
    device.advanceFrames();
    device.resize({1366, 768});
    // With turning allowed, 320 by 480 gives 160 * 320 / 480, rounded to 107, by 160. The
    // held-back turn itself added no entry.
    EXPECT_THAT(sizes, ElementsAre(Size{160, 90}, Size{107, 160}, Size{160, 90})) << "the longer side stays";
}

TEST(RuntimeTest, OpensOnlyWebAndMailAddresses) {
    TestDevice device;
    for (const char* url :
         {"file:///etc/passwd", "--help", "", "http://a\nb", "HTTPS://example.org", "mailto:?body=a b"})
        runtime().openUrl(url);
    EXPECT_THAT(device.openedLinks(), ElementsAre("HTTPS://example.org", "mailto:?body=a b"));
}

TEST(RuntimeTest, TheDesktopsOpenerIsHeardOutAndKeptFromTheTerminal) {
    struct Case {
        int exitStatus;
        double seconds;
        bool opened;
    };
    constexpr std::string_view SECRET = "0c1d2e3f-secret";
    TestDevice device({.realTime = true, .desktopLinks = true});
    // The last opener takes eight seconds, which still fits into the ten that the loop waits for
    // an answer.
    for (const Case& opener : {Case{0, 0, true}, Case{3, 0, false}, Case{4, 1, false}, Case{0, 8, true}}) {
        const FakeOpener fake(opener.exitStatus, opener.seconds);
        std::optional<bool> opened;
        // Has to begin before the opener starts, so that its output is caught too. The checks up
        // to GetCapturedStderr() must not leave the loop body, as googletest allows one capture at
        // a time.
        testing::internal::CaptureStderr();
        runtime().openUrl(fmt::format("mailto:me@example.org?body={}", SECRET), device,
                          [&](bool outcome) { opened = outcome; });
        EXPECT_FALSE(opened.has_value()) << "an answer comes between frames";
        EXPECT_TRUE(device.advanceUntil([&] { return opened.has_value(); }, 10s));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr(SECRET)));
        // An optional without a value equals neither true nor false, so a missing answer fails
        // here as well.
        EXPECT_EQ(opened, opener.opened) << "exit status " << opener.exitStatus << " after " << opener.seconds << " s";
    }
}

TEST(RuntimeTest, OnlyMusicThatRunsOutTellsOfItsEnd) {
    TestDevice device;
    audio().playMusic("intro.ogg", 0.6, device, [] { FAIL(); });
    // Replacing the intro must not call its callback. This one runs when the music finishes and
    // starts the next piece from inside the callback, which stopMusic() then ends silently.
    audio().playMusic("game.ogg", 0.6, device, [&] { audio().playMusic("next.ogg", 0.6, device, [] { FAIL(); }); });
    device.finishMusic();
    EXPECT_EQ(device.music(), "next");
    audio().stopMusic();
    device.finishMusic();
}

/// The real loop, with a window and a sound device that lead nowhere.
class DesktopTest : public testing::Test {
protected:
    // Runs as the initialiser of the runtime below, so the dummy drivers are chosen before SDL
    // starts. The 1 overwrites values already set in the environment.
    static RuntimeOptions options() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return {.windowSize = Size{800, 300}};
    }

    // SDL copies the event into its queue, so a temporary will do.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    // The order of these members matters: the application registers with the runtime and writes to
    // the log, so it is built last and destroyed first.
    Runtime desktop{options()};
    Log log;
    Application application{log};
};

TEST_F(DesktopTest, TurnsTheSystemsEventsIntoTouchesKeysAndLife) {
    desktop.stage().addEventListener(DisplayObject::TOUCH, &application, [&](const Touch& touch) {
        log.push_back(fmt::format("{} at {} {}", touch.id, touch.position.x, touch.position.y));
    });
    desktop.stage().keyboard().take(Key::Menu, application, [&] { log.push_back("menu"); });
    // A window of 800 by 300 shows a stage 533 wide, with a bar of 133 at its left: the mouse at
    // 143 lands at 10, and the finger at half the width, 400, lands at 267. The mouse is touch 0,
    // and finger 4 becomes touch 5.
    desktop.once(Runtime::FRAME_SHOWN, &application, [&] {
        push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 143, .y = 20}});
        push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4, .x = 0.5F, .y = 0.5F}});
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F10}}});
        push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
        // The timer fires although the window is minimised, and the signal has to end run() in the
        // ordinary way, with "exiting".
        scheduler().after(application, 100ms, [] { std::raise(SIGTERM); });
    });
    desktop.run();
    // The second pair of touches comes without a release having been pushed: touches still down
    // are reported once more before "deactivate".
    EXPECT_THAT(log, ElementsAre("activate", "0 at 10 20", "5 at 267 150", "menu", "0 at 10 20", "5 at 267 150",
                                 "deactivate", "exiting"));
}

/// A twentieth of a second of 8-bit sound at 8 kHz.
std::filesystem::path writeShortSound() {
    constexpr char HEADER[] =
        "RIFF\xB4\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x90\1\0\0";
    const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("hauntdash-{}.wav", Random::freshSeed());
    // The header contains zero bytes, so its length is given, less the terminator of the literal.
    // The 400 bytes of sound last 400 / 8000 = 0.05 s.
    std::ofstream(file) << std::string(HEADER, sizeof HEADER - 1) << std::string(400, '\x80');
    return file;
}

TEST_F(DesktopTest, TellsWhenRealMusicEnds) {
    const auto file = writeShortSound();
    audio().preload(file);
    // Keeps a channel busy far longer than the music lasts, so the end of the music must be told
    // while an effect still sounds.
    audio().playEffect(file, 2, 100000);
    audio().playMusic(file, 0.6, application, [&] {
        log.push_back("end");
        desktop.quit();
    });
    // Ends the loop if the music never does; the log then lacks "end" and the test fails instead
    // of hanging.
    scheduler().after(application, 30s, [&] { desktop.quit(); });
    desktop.run();
    std::filesystem::remove(file);
    EXPECT_THAT(log, ElementsAre("activate", "end", "exiting"));
}

TEST_F(DesktopTest, AnEffectFreedWhileItPlaysIsNotCutOff) {
    const auto file = writeShortSound();
    // A sound of 0.05 s that still plays after 100 ms is being repeated; with the 6 given here it
    // is over well before the check at two seconds. Freeing a chunk makes SDL_mixer halt the
    // channels that play it, so release() must not do so at once.
    const auto playAndFree = [&] {
        audio().playEffect(file, 2, 6);
        audio().release(file);
        EXPECT_EQ(Mix_Playing(2), 1);
        scheduler().after(application, 100ms, [] { EXPECT_EQ(Mix_Playing(2), 1); });
    };
    desktop.once(Runtime::FRAME_SHOWN, &application, [&] {
        // Decoded as it is played, and then ahead of its playing.
        playAndFree();
        audio().preload(file);
        scheduler().after(application, 2s, [&] {
            EXPECT_EQ(Mix_Playing(2), 0);
            playAndFree();
            scheduler().after(application, 2s, [&] {
                EXPECT_EQ(Mix_Playing(2), 0);
                desktop.quit();
            });
        });
    });
    desktop.run();
    std::filesystem::remove(file);
}

// Decoding it again at once would hold up the frame, behind the worker that decodes it: it is heard when it arrives.
TEST_F(DesktopTest, AnEffectPlayedWhileItIsDecodedAheadIsHeardWhenItArrives) {
    const auto file = writeShortSound();
    desktop.once(Runtime::FRAME_SHOWN, &application, [&] {
        audio().preload(file);
        audio().playEffect(file, 3, 100);
        audio().playEffect(file, 4, 100);
        audio().stopEffect(4);
        EXPECT_FALSE(audio().playing(file)) << "not decoded yet";
        // Looks again after each later frame, as the worker may take any number of them.
        desktop.addEventListener(Runtime::FRAME_SHOWN, &application, [&] {
            if (audio().playing(file))
                desktop.quit();
        });
    });
    scheduler().after(application, 10s, [&] { desktop.quit(); });
    desktop.run();
    std::filesystem::remove(file);
    // The repeats outlast the wait, so channel 3 still sounds after the loop has ended.
    EXPECT_EQ(Mix_Playing(3), 1);
    EXPECT_EQ(Mix_Playing(4), 0) << "stopped before it arrived";
}

} // namespace
} // namespace hd
