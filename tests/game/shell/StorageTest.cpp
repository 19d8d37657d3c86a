/*
 * Checks that what the game stores reaches the data folder soon, stays whole, and is reported to
 * the player when it cannot be saved or read. The tests change state through the running game and
 * then read the folder with a ValueFolder of their own, or relaunch and ask the game again.
 * Failures are made by simulating a full disk, by overwriting or cutting files between runs, and
 * by killing a writing process. Files beside the stored keys carry the recovery: ".new" for
 * drafts, ".last" for the good copy, ".unreadable-1" for what was set aside, and "unsaved.mark"
 * for changes not yet stored.
 */
#include "game/data/GameSettings.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/ui/MainUI.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/DB.h"
#include "game/utils/FScoreboard.h"
#include "game/utils/ProfileUtil.h"
#include "game/utils/StoredKeys.h"
#include "platform/ui/ResourceManager.h"
#include "support/game/GameFixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <ranges>
#include <thread>

namespace hd {
namespace {

namespace fs = std::filesystem;

using Storage = GameFixture;

/// While the disk is full, nothing can be written to it, as on a data folder of a small tmpfs.
struct FullDisk {
    // The switch belongs to the whole process, not to one folder, so the destructor has to turn it
    // off even when an assertion leaves the block early.
    explicit FullDisk(bool full = true) { DiskSteps::setFull(full); }
    ~FullDisk() { DiskSteps::setFull(false); }
    // A copy going out of scope would make room on the disk while the original still stands for a
    // full one.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

// Splitting at n occurrences gives n + 1 pieces, hence the minus one. The pattern has to be a
// string_view: a bare literal would bring its terminating null along and match nothing in the
// text.
std::ptrdiff_t count(const std::string& log, std::string_view line) {
    return std::ranges::distance(std::views::split(log, line)) - 1;
}

TEST_F(Storage, WhatIsChangedInPlaceReachesTheDiskAtOnceForItsOwnerAlone) {
    launch();
    AppsUtil::createProfile("Ann");
    // 7 is a countdown that the game accepts. 5000 cards is out of range, but it is stored all the
    // same and replaced by the default of 20 when the settings are read.
    ProfileUtil::getActiveProfileSettings().set("countdown", 7).set("cardNumber", 5000);
    // A rename to a name that is already taken, here its own, is refused, and the next one must
    // still work.
    EXPECT_FALSE(ProfileUtil::changeActiveProfileName("Ann"));
    EXPECT_TRUE(ProfileUtil::changeActiveProfileName("Anna"));
    // No save is asked for: this short wait is all that the changes get to reach the disk.
    device.advance(0.2s);
    const ValueFolder disk(device.dataDirectory());
    EXPECT_EQ(disk.read("profiles")["Anna"]["settings"]["countdown"], Value(7)) << "with nobody asking";
    EXPECT_EQ(disk.read("lives"), Value(1));
    EXPECT_THROW(DB::getObject("../escape"), std::logic_error) << "only the keys that the game stores";
    // DB throws on an unknown key, while the folder beneath it silently writes nothing for a key
    // that would lead outside.
    disk.write("../escape", 1);
    EXPECT_FALSE(fs::exists(device.dataDirectory() / "../escape"));
    relaunch();

    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "Anna");
    EXPECT_EQ(gameSettings().backCounterTimerCount, 7);
    EXPECT_EQ(gameSettings().maxCardsShown, 20) << "a value out of range reads as absent";
    EXPECT_EQ(AppsUtil::getLives(), 1);
    EXPECT_EQ(fs::status(device.dataDirectory()).permissions(), fs::perms::owner_all);
    // The last good copy holds the same data as the file itself, so it must be just as closed to
    // others.
    for (const char* file : {"profiles", "profiles.last"})
        EXPECT_EQ(fs::status(device.dataDirectory() / file).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, AGarbledFileIsReportedAndKeptAside) {
    storeProfile();
    std::ofstream(device.dataDirectory() / "profiles") << "\xBF garbled";
    launch();
    EXPECT_TRUE(device.find(localize("error.read_local_data_error")));
    AppsUtil::createProfile("Bo");
    relaunch();
    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "Bo");
    // The garbled text is 9 bytes long, the byte BF, a space and seven letters. The size shows
    // that the set-aside file is still the damaged one after a new profile was saved.
    EXPECT_EQ(fs::file_size(device.dataDirectory() / "profiles.unreadable-1"), 9U);
}

// Cut in half, as a full disk or a broken card leaves a file: only the change since the copy is lost.
TEST_F(Storage, AGarbledProfilesFileGivesWayToItsLastGoodCopy) {
    storeProfile();
    launch();
    ProfileUtil::getActiveProfileSettings().set(ONLINE_ID, "0b3c2d1e-0000-4000-8000-00000000000a").set("countdown", 3);
    ProfileUtil::getActiveProfileAchivements().set("first_win", "unlocked");
    // Countdown 3 reaches the disk here, so the later 5 is a save of its own. The copy then holds
    // 3 and the main file 5, and halving the main file costs only the step from 3 to 5.
    device.advance(0.2s);
    ProfileUtil::getActiveProfileSettings().set("countdown", 5);
    device.restart();
    const fs::path file = device.dataDirectory() / "profiles";
    fs::resize_file(file, fs::file_size(file) / 2);

    testing::internal::CaptureStderr();
    launch();
    const std::string log = testing::internal::GetCapturedStderr();
    // One damaged file gives one report, even though launching falls back to the copy as well.
    EXPECT_EQ(count(log, "cannot be read"), 1) << log;
    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "Ann");
    const Value settings = ProfileUtil::getActiveProfileSettings();
    EXPECT_EQ(settings[ONLINE_ID], Value("0b3c2d1e-0000-4000-8000-00000000000a"));
    EXPECT_EQ(settings["countdown"], Value(3));
    EXPECT_EQ(ProfileUtil::getActiveProfileAchivements()["first_win"], Value("unlocked"));
    device.advance(1s);
    // The milder notice is shown in place of the one for lost data, since an older state could be
    // used.
    EXPECT_TRUE(device.find(localize("error.older_local_data_used")));
    EXPECT_FALSE(device.find(localize("error.read_local_data_error")));
    EXPECT_TRUE(fs::exists(device.dataDirectory() / "profiles.unreadable-1"));
}

// A board is kept in memory, and not read again from the disk, which lacks what could not be written.
TEST_F(Storage, GamesThatAFullDiskCouldNotTakeAreStoredOnceThereIsRoom) {
    // With a deck of one card, a single right grab ends the game.
    storeProfile("Ann", Value::map({{"cardNumber", 1}}));
    launchToCastle();
    enterLocalGame({"Bo"});
    const fs::path mark = device.dataDirectory() / "unsaved.mark";
    const std::string told = localize("error.write_local_data_error");
    const auto playOneCard = [this](int grabber) {
        go();
        grabRight(grabber);
        waitForScreen(MainUI::GAME_OVER);
    };
    const auto restart = [this] {
        device.tap("restart");
        device.advance(1s);
    };

    {
        const FullDisk full;
        testing::internal::CaptureStderr();
        playOneCard(0);
        EXPECT_TRUE(device.find(told));
        EXPECT_TRUE(fs::exists(mark));
        // The notice stays away while the disk is still full: it is closed here and must not come
        // back with the second failing game.
        device.advance(10s);
        device.tap(localize("settings.close"));
        device.advance(1s);
        ASSERT_FALSE(device.find(told));
        restart();
        playOneCard(1);
        EXPECT_FALSE(device.find(told)) << "told once";
        EXPECT_GE(count(testing::internal::GetCapturedStderr(), "Could not store"), 2);
    }
    const ValueFolder disk(device.dataDirectory());
    // There is room again, but nothing has been written yet. The games exist in memory until the
    // next attempt to save, which has to come within the 30 s below.
    EXPECT_TRUE(disk.read("board_Hotseat").isNull());
    device.advance(30s);
    // Each game adds a record for both Ann and Bo, so two games make 4 records. The queue and the
    // statistics count games, so they show 2.
    EXPECT_EQ(disk.read("board_Hotseat")["localScoreboard"].size(), 4U) << "both games, once there is room";
    EXPECT_EQ(disk.read("gamesToSend").size(), 2U);
    EXPECT_EQ(disk.read("profiles")["Ann"]["statistics"]["Hotseat"]["gamesCnt"], Value(2));
    EXPECT_FALSE(fs::exists(mark)) << "nothing is unsaved any more";

    restart();
    {
        // The good save in between has ended the first trouble, so a new failure is news and has
        // to be told again.
        const FullDisk full;
        playOneCard(0);
        EXPECT_TRUE(device.find(told)) << "told again, after a good save";
        device.tap(localize("settings.close"));
        device.advance(1s);
    }
    restart();
    playOneCard(1);
    // Four games of two players make 8 records. The third game was played on the full disk and is
    // stored along with the fourth.
    EXPECT_EQ(disk.read("board_Hotseat")["localScoreboard"].size(), 8U);
    for (const fs::directory_entry& file : fs::directory_iterator(device.dataDirectory()))
        EXPECT_NE(file.path().extension(), ".new") << "no draft is left behind";
}

TEST_F(Storage, WhatTheExitCouldNotStoreIsToldAtTheNextLaunch) {
    storeProfile();
    launch();
    {
        // The disk stays full through the whole relaunch, so the exit has no chance to store the 6
        // and the next run finds the old value, 1.
        const FullDisk full;
        AppsUtil::setLives(6);
        relaunch();
    }
    EXPECT_EQ(AppsUtil::getLives(), 1);
    device.advance(1s);
    EXPECT_TRUE(device.find(localize("error.changes_lost_at_exit")));

    // An exit that could store its changes must neither warn nor leave the mark behind.
    AppsUtil::setLives(7);
    relaunch();
    EXPECT_EQ(AppsUtil::getLives(), 7);
    device.advance(1s);
    EXPECT_FALSE(device.find(localize("error.changes_lost_at_exit")));
    EXPECT_FALSE(fs::exists(device.dataDirectory() / "unsaved.mark"));
}

// A crash may come at any moment: each of these is on the disk before the player is shown the next thing.
TEST_F(Storage, WhatAPlayerMakesOrFinishesIsOnTheDiskAtOnce) {
    const ValueFolder disk(device.dataDirectory());
    enterTutorial("Ann");
    EXPECT_EQ(disk.read("profiles")["Ann"]["settings"]["cardNumber"], Value(20));
    EXPECT_EQ(disk.read("lives"), Value(1));

    go();
    // Six right grabs finish the tutorial, and the achievement must be stored by the time its
    // closing text is shown.
    for (int grab = 0; grab < 6; ++grab)
        grabRight();
    waitFor(localize("tutorial.end"));
    EXPECT_EQ(disk.read("profiles")["Ann"]["achivements"]["complete_tutorial"], Value("unlocked"));
    device.tap(localize("settings.close"));

    waitForViewSwitch();
    go();
    grabRight();
    grabWrong();
    waitFor("Save me!");
    device.pressKey(Key::Back);
    // One frame is all that the game gets between its end and the checks, so a save that waits for
    // a timer would come too late.
    device.advanceFrames();
    const Value record = disk.read("board_Survival")["localScoreboard"].at(0);
    EXPECT_EQ(record["right"], Value(1));
    EXPECT_EQ(disk.read("profiles")["Ann"]["statistics"]["Survival"]["gamesCnt"], Value(1));
    ASSERT_EQ(disk.read("gamesToSend").size(), 1U);
    EXPECT_EQ(disk.read("gamesToSend").at(0)["RightAnswers"], Value(1));
    EXPECT_TRUE(disk.read("deviceID").asString().has_value());

    EXPECT_TRUE(ProfileUtil::changeActiveProfileName("Anna"));
    // Both names are checked, since a rename must neither lose the profile nor leave it there
    // twice.
    device.advanceFrames();
    EXPECT_TRUE(disk.read("profiles").contains("Anna") && !disk.read("profiles").contains("Ann"));
}

TEST_F(Storage, AFullDiskAtTheEndOfAGameIsToldAtOnce) {
    launchToCastle();
    enterSurvival();
    // Drafts are written under the key's name with ".new". Linking these names to /dev/full makes
    // the system itself refuse each write for lack of space, without the simulated disk.
    for (const char* key : {"board_Survival", "profiles", "gamesToSend"})
        fs::create_symlink("/dev/full", device.dataDirectory() / (std::string(key) + ".new"));
    go();
    grabWrong();
    waitFor("Save me!");
    device.pressKey(Key::Back);
    device.advance(1s);
    EXPECT_TRUE(device.find(localize("error.write_local_data_error")));
}

TEST_F(Storage, EveryGarbledFileIsSetAsideAtStartAndTheLossOfARecordIsToldOnce) {
    const fs::path folder = device.dataDirectory();
    const auto garble = [&](const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            std::ofstream(folder / key) << "\xBF garbled";
    };
    const auto setAside = [&](const std::string& key) { return fs::exists(folder / (key + ".unreadable-1")); };
    // Returns how many entries the launch reported as moved aside. The log is captured around this
    // launch alone, so earlier rounds do not count.
    const auto launchAndCount = [&] {
        testing::internal::CaptureStderr();
        launch();
        device.advance(1s);
        const std::string log = testing::internal::GetCapturedStderr();
        return std::ranges::distance(std::views::split(log, std::string_view("moved aside"))) - 1;
    };

    storeProfile();
    garble({"rate", "prev_popup", "device_passes"});
    // "content" is not a stored key, so this folder must stay in place. The count is 3, for the
    // three garbled files.
    fs::create_directory(folder / "content");
    EXPECT_EQ(launchAndCount(), 3);
    EXPECT_TRUE(setAside("rate") && setAside("prev_popup") && setAside("device_passes") &&
                fs::is_directory(folder / "content"));
    EXPECT_FALSE(device.find(localize("error.read_local_data_error"))) << "nothing that the player would miss";

    device.restart();
    garble({"lives", "gamesToSend"});
    // A folder under the name of a key is as unreadable as a garbled file and is set aside too:
    // two files and one folder make 3.
    fs::create_directory(folder / "board_Survival");
    EXPECT_EQ(launchAndCount(), 3);
    EXPECT_TRUE(setAside("lives") && setAside("gamesToSend") &&
                fs::is_directory(folder / "board_Survival.unreadable-1"));
    EXPECT_TRUE(device.find(localize("error.read_local_data_error")));
    // Lives that cannot be read count as none, not as the one life of a new player.
    EXPECT_EQ(AppsUtil::getLives(), 0);

    // The check knows every key that the game stores.
    device.restart();
    std::vector<std::string> all;
    std::ranges::transform(STORED_KEYS, std::back_inserter(all),
                           [](const StoredKey& key) { return std::string(key.name); });
    // Taking the names from STORED_KEYS covers a newly added key without a change here. The count
    // has to match, because some set-aside files exist from the rounds before.
    garble(all);
    EXPECT_EQ(launchAndCount(), std::ssize(all));
    EXPECT_TRUE(std::ranges::all_of(all, setAside));
}

TEST_F(Storage, AKillDuringAWriteLeavesAWholeValue) {
    const ValueFolder disk(device.dataDirectory());
    // A long value keeps the writer busy long enough for the kill to fall into the middle of a
    // write.
    constexpr std::size_t LENGTH = 200'000;
    disk.write("key", std::string(LENGTH, 'a'));
    for (int round = 1; round <= 10; ++round) {
        const pid_t writer = fork();
        // The child never leaves this loop and so never runs the rest of the test. Only the kill
        // ends it.
        if (writer == 0)
            for (int turn = 0;; ++turn)
                disk.write("key", std::string(LENGTH, turn % 2 == 0 ? 'b' : 'c'));
        // The wait grows from 7 to 70 ms, so that the kills hit different moments of the writing.
        std::this_thread::sleep_for(round * 7ms);
        kill(writer, SIGKILL);
        // The writer must be gone before the value is read. Which letter is found does not matter,
        // only that all 200,000 are there.
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(disk.read("key").asString().value_or("").size(), LENGTH);
    }
}

TEST_F(Storage, ABoardKeepsItsBestTenInOrder) {
    launch();
    // A new board object takes each score, so the list has to be carried from one to the next. Of
    // the eleven scores, 1 drops out and 2 to 11 remain.
    for (const int score : {3, 9, 1, 7, 5, 2, 8, 6, 4, 10, 11})
        FScoreboard("Hotseat", FScoreboard::TOP_TEN).addScore({.score = score, .name = "Ann"});
    const FScoreboard board("Hotseat", FScoreboard::TOP_TEN);
    ASSERT_EQ(board.total(), 10);
    EXPECT_EQ(board.getScore(0).score, 11);
    // A score equal to the lowest on a full board, 2, may still enter. Anything below may not.
    EXPECT_TRUE(board.canSubmitScore(2));
    EXPECT_FALSE(board.canSubmitScore(1));
    EXPECT_EQ(FScoreboard("Survival").total(), 0);
}

} // namespace
} // namespace hd
