#include "game/data/GameSettings.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/DB.h"
#include "game/utils/FScoreboard.h"
#include "game/utils/ProfileUtil.h"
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

TEST_F(Storage, WhatIsChangedInPlaceIsThereAfterARestartForItsOwnerAlone) {
    launch();
    AppsUtil::createProfile("Ann");
    ProfileUtil::getActiveProfileSettings().set("countdown", 7).set("cardNumber", 5000);
    EXPECT_FALSE(ProfileUtil::changeActiveProfileName("Ann"));
    EXPECT_TRUE(ProfileUtil::changeActiveProfileName("Anna"));
    DB::saveObject("../escape", 1);
    relaunch();

    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "Anna");
    EXPECT_EQ(gameSettings().backCounterTimerCount, 7);
    EXPECT_EQ(gameSettings().maxCardsShown, 20) << "a value out of range reads as absent";
    EXPECT_EQ(AppsUtil::getLives(), 1);
    EXPECT_EQ(DB::getObject("../escape").asInt(), 1);
    EXPECT_FALSE(fs::exists(device.dataDirectory() / "../escape"));
    EXPECT_EQ(fs::status(device.dataDirectory()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(device.dataDirectory() / "profiles").permissions(),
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
    EXPECT_EQ(fs::file_size(device.dataDirectory() / "profiles.unreadable-1"), 9U);
}

TEST_F(Storage, AFullDiskKeepsTheOldValueAndSparesTheOtherKeys) {
    storeProfile();
    launch();
    fs::create_symlink("/dev/full", device.dataDirectory() / "lives.new");
    AppsUtil::setLives(4);
    ProfileUtil::getActiveProfileSettings().set("countdown", 3);
    device.minimise();
    device.restore();
    EXPECT_TRUE(device.find(localize("error.write_local_data_error")));
    const ValueFolder disk(device.dataDirectory());
    EXPECT_EQ(disk.read("lives").asInt(), 1);
    EXPECT_EQ(disk.read("profiles")["Ann"]["settings"]["countdown"].asInt(), 3);
    EXPECT_FALSE(fs::exists(fs::symlink_status(device.dataDirectory() / "lives.new")));
}

TEST_F(Storage, AFullDiskIsReportedOnceAndWhatTheExitCouldNotStoreIsToldAtTheNextLaunch) {
    storeProfile();
    launch();
    device.minimise();
    device.restore();
    const Value livesStored = ValueFolder(device.dataDirectory()).read("lives");
    // Every change that is to be stored meets a full disk.
    const auto fillDisk = [this] {
        for (const char* key : {"lives", "profiles"})
            fs::create_symlink("/dev/full", device.dataDirectory() / (std::string(key) + ".new"));
    };
    const auto drafts = [this] {
        return std::ranges::count_if(fs::directory_iterator(device.dataDirectory()),
                                     [](const fs::directory_entry& file) { return file.path().extension() == ".new"; });
    };
    const std::string toldNow = localize("error.write_local_data_error");

    for (const int lives : {4, 5}) {
        fillDisk();
        AppsUtil::setLives(lives);
        ProfileUtil::getActiveProfileSettings().set("countdown", lives);
        testing::internal::CaptureStderr();
        device.minimise();
        device.restore();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::ranges::distance(std::views::split(log, std::string_view("Could not store"))) - 1, 1) << log;
        EXPECT_EQ(drafts(), 0);
        EXPECT_EQ(device.find(toldNow) != nullptr, lives == 4) << "told once";
        if (lives == 4) {
            device.advance(1s);
            device.tap(localize("settings.close"));
            device.advance(1s);
            ASSERT_FALSE(device.find(toldNow));
        }
    }

    fillDisk();
    AppsUtil::setLives(6);
    relaunch();
    EXPECT_EQ(DB::getObject("lives"), livesStored);
    device.advance(1s);
    EXPECT_TRUE(device.find(localize("error.changes_lost_at_exit")));

    AppsUtil::setLives(7);
    relaunch();
    EXPECT_EQ(AppsUtil::getLives(), 7);
    device.advance(1s);
    EXPECT_FALSE(device.find(localize("error.changes_lost_at_exit")));
}

// A crash may come at any moment: each of these is on the disk before the player is shown the next thing.
TEST_F(Storage, WhatAPlayerMakesOrFinishesIsOnTheDiskAtOnce) {
    const ValueFolder disk(device.dataDirectory());
    enterTutorial("Ann");
    EXPECT_EQ(disk.read("profiles")["Ann"]["settings"]["cardNumber"], Value(20));
    EXPECT_EQ(disk.read("lives"), Value(1));

    go();
    for (int grab = 0; grab < 6; ++grab)
        grabRight();
    device.tap(waitFor(localize("settings.close")));
    EXPECT_EQ(disk.read("profiles")["Ann"]["achivements"]["complete_tutorial"], Value("unlocked"));

    waitForViewSwitch();
    go();
    grabRight();
    grabWrong();
    waitFor("Save me!");
    device.pressKey(Key::Back);
    const Value record = disk.read("board_Survival")["localScoreboard"].at(0);
    EXPECT_EQ(record["right"], Value(1));
    EXPECT_EQ(disk.read("profiles")["Ann"]["statistics"]["Survival"]["gamesCnt"], Value(1));
    ASSERT_EQ(disk.read("gamesToSend").size(), 1U);
    EXPECT_EQ(disk.read("gamesToSend").at(0)["RightAnswers"], Value(1));
    EXPECT_TRUE(disk.read("deviceID").asString().has_value());

    EXPECT_TRUE(ProfileUtil::changeActiveProfileName("Anna"));
    EXPECT_TRUE(disk.read("profiles").contains("Anna") && !disk.read("profiles").contains("Ann"));
}

TEST_F(Storage, AFullDiskAtTheEndOfAGameIsToldAtOnce) {
    launchToCastle();
    enterSurvival();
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
    const auto launchAndCount = [&] {
        testing::internal::CaptureStderr();
        launch();
        device.advance(1s);
        const std::string log = testing::internal::GetCapturedStderr();
        return std::ranges::distance(std::views::split(log, std::string_view("moved aside"))) - 1;
    };

    storeProfile();
    garble({"rate", "prev_popup", "device_passes"});
    fs::create_directory(folder / "content");
    EXPECT_EQ(launchAndCount(), 3);
    EXPECT_TRUE(setAside("rate") && setAside("prev_popup") && setAside("device_passes") &&
                fs::is_directory(folder / "content"));
    EXPECT_FALSE(device.find(localize("error.read_local_data_error"))) << "nothing that the player would miss";

    device.restart();
    garble({"lives", "gamesToSend"});
    fs::create_directory(folder / "board_Survival");
    EXPECT_EQ(launchAndCount(), 3);
    EXPECT_TRUE(setAside("lives") && setAside("gamesToSend") &&
                fs::is_directory(folder / "board_Survival.unreadable-1"));
    EXPECT_TRUE(device.find(localize("error.read_local_data_error")));
    EXPECT_EQ(AppsUtil::getLives(), 0);
}

TEST_F(Storage, AKillDuringAWriteLeavesAWholeValue) {
    const ValueFolder disk(device.dataDirectory());
    constexpr std::size_t LENGTH = 200'000;
    disk.write("key", std::string(LENGTH, 'a'));
    for (int round = 1; round <= 10; ++round) {
        const pid_t writer = fork();
        if (writer == 0)
            for (int turn = 0;; ++turn)
                disk.write("key", std::string(LENGTH, turn % 2 == 0 ? 'b' : 'c'));
        std::this_thread::sleep_for(round * 7ms);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(disk.read("key").asString().value_or("").size(), LENGTH);
    }
}

TEST_F(Storage, ABoardKeepsItsBestTenInOrder) {
    launch();
    for (const int score : {3, 9, 1, 7, 5, 2, 8, 6, 4, 10, 11})
        FScoreboard("Hotseat", FScoreboard::TOP_TEN).addScore({.score = score, .name = "Ann"});
    const FScoreboard board("Hotseat", FScoreboard::TOP_TEN);
    ASSERT_EQ(board.total(), 10);
    EXPECT_EQ(board.getScore(0).score, 11);
    EXPECT_TRUE(board.canSubmitScore(2));
    EXPECT_FALSE(board.canSubmitScore(1));
    EXPECT_EQ(FScoreboard("Survival").total(), 0);
}

} // namespace
} // namespace hd
