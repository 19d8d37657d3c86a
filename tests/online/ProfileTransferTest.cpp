/*
 * Carries a profile from one device to another by way of the server: the export leaves it there
 * under the active online id, which serves as the code, and the import fetches it by that code.
 * One simulated device plays both sides, with a restart in between. A successful transfer ends on
 * the profile screen in both directions, which is what awaitProfileScreen waits for.
 */
#include "game/multiplayer/ProfileTransfer.h"

#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/OnlineAccess.h"
#include "game/ui/MainUI.h"
#include "game/utils/Encoder.h"
#include "platform/ui/ResourceManager.h"
#include "platform/ui/TextInput.h"
#include "support/FakeOpener.h"
#include "support/online/OnlineFixture.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

// JSON has no number for infinity, so a statistic with this value shows whether the transfer keeps
// what plain JSON can't hold.
constexpr double NEVER = std::numeric_limits<double>::infinity();

class ProfileTransferTest : public OnlineFixture {
protected:
    void open(std::string_view button, MainUI::ScreenId screen) {
        MainUI::show(MainUI::PROFILE);
        waitForScreen(MainUI::PROFILE);
        device.tap(button);
        waitForScreen(screen);
    }

    // The cast to a reference throws if the control isn't a text input, so a wrong number can't go
    // on as a null pointer.
    TextInput& field(int number) { return dynamic_cast<TextInput&>(device.get(fmt::format("code{}", number))); }
    void awaitProfileScreen() {
        await("the profile screen", [] { return MainUI::activeScreenId() == MainUI::PROFILE; });
    }
};

TEST_F(ProfileTransferTest, AProfileMovesToAnotherDeviceByItsCode) {
    storeProfile("Ann", Value::map({{"cardNumber", 33}}));
    launchToCastle();
    ProfileUtil::updateActiveProfileStatistics(Value::map({{"Survival", Value::map({{"fastestAns", NEVER}})}}));
    ProfileUtil::updateActiveProfileAchivements(Value::map({{"first", "unlocked"}}));
    open("export", MainUI::EXPORT_PROFILE);
    device.tap("exportProfileButton");
    awaitProfileScreen();
    const std::string code = activeOnlineId();
    EXPECT_THAT(device.openedLinks(),
                testing::ElementsAre(testing::AllOf(testing::StartsWith("mailto:"), testing::HasSubstr(code))));

    device.restart();
    storeProfile("Bob");
    launchToCastle();
    open("import", MainUI::IMPORT_PROFILE);
    // The whole code is entered while the third field has the focus, and still has to be spread
    // over all the fields from the first one on.
    device.tap(field(3));
    device.type(code);
    device.tap("ok_button");
    awaitProfileScreen();

    EXPECT_EQ(ProfileUtil::getActiveProfileName(), "Ann");
    EXPECT_EQ(ProfileUtil::getActiveProfileSettings()["cardNumber"], Value(33));
    EXPECT_EQ(ProfileUtil::getActiveProfileStatistics()["Survival"]["fastestAns"].asNumber(), NEVER);
    EXPECT_EQ(ProfileUtil::getActiveProfileAchivements()["first"], Value("unlocked"));
    // Signing in shows that the online identity came along with the profile.
    signIn();
    EXPECT_TRUE(multiplayer().isOnline());
}

TEST_F(ProfileTransferTest, ExportCanBeTriedAgainAndShowsTheCodeWithoutAMailProgram) {
    device.options().desktopLinks = true;
    device.restart();
    const FakeOpener noMailProgram(3);
    launchToCastle();
    open("export", MainUI::EXPORT_PROFILE);
    setNetwork(Relay::State::Cut);
    device.tap("exportProfileButton");
    await(localize("connection.network_error"));

    setNetwork(Relay::State::Up);
    // The code alone is enough to import a profile, so it belongs on the screen but not in the
    // error output. Capturing starts before the tap to cover the whole export.
    testing::internal::CaptureStderr();
    device.tap("exportProfileButton");
    await("the code", [this] { return device.find(localize("export_profile_email_body", activeOnlineId())); });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr(activeOnlineId())));
    device.advance(10s);
    EXPECT_EQ(MainUI::activeScreenId(), MainUI::EXPORT_PROFILE);
}

TEST_F(ProfileTransferTest, ImportTakesOnlyAWholeKnownCodeAndASoundName) {
    launchToCastle();
    open("import", MainUI::IMPORT_PROFILE);
    device.tap(field(1));
    // The capital A and the dashes are dropped, and typing runs on from field to field. The last
    // one gets 11 of its 12 characters, so there is no button yet.
    for (const char letter : std::string_view("0123A-4567-89ab-cdef-0123-456789abcde"))
        device.type(std::string(1, letter));
    EXPECT_EQ(field(1).text(), "01234567");
    EXPECT_EQ(field(5).text(), "456789abcde");
    EXPECT_FALSE(device.find("ok_button"));

    // One f completes the field and the other two are ignored.
    device.type("fff");
    EXPECT_EQ(field(5).text(), "456789abcdef");
    device.tap("ok_button");
    await(localize("connection.find_document_error"));
    EXPECT_TRUE(field(1).isLive());

    // An empty name, one with a path and one with a semicolon are all refused, and no profile is
    // left behind: the count stays at one.
    for (const char* name : {"", "../x", "a;b"})
        EXPECT_FALSE(ProfileTransfer::import(Value::map({{"userName", Encoder::encode(name)}}), "id")) << name;
    EXPECT_EQ(ProfileUtil::profiles().size(), 1u);
}

} // namespace
} // namespace hd
