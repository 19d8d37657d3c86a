#include "game/GameViewController.h"
#include "game/data/GameSettings.h"
#include "game/menus/MenuFixture.h"
#include "game/ui/screens/CreditsScreen.h"
#include "platform/ui/TextInput.h"
#include "support/FakeOpener.h"
#include "views/start_screen_animation/TitleLogo.h"

namespace hd {

namespace {

using Help = MenuFixture;

TEST_F(Help, StartsTheTutorialAtOnceFromTheCastle) {
    launchToCastle();
    openFromCorner("help", MainUI::HELP);
    EXPECT_FALSE(device.find("Write to us")) << "there is no address";
    device.tap("How to play");
    waitForViewSwitch();
    EXPECT_TRUE(gameSettings().isTableActive());
    EXPECT_TRUE(GameViewController::isInteractiveTutorialStarted());
    EXPECT_FALSE(SettingsContainer::isOpen());
}

TEST_F(Help, AsksBeforeLeavingAGameForTheTutorial) {
    launchToCastle();
    enterSurvival();
    openFromCorner("help", MainUI::HELP);
    device.tap("How to play");
    device.tap("No");
    EXPECT_EQ(MainUI::activeScreenId(), MainUI::HELP);

    device.tap("How to play");
    device.tap("Yes");
    waitForViewSwitch();
    EXPECT_TRUE(gameSettings().isTableActive());
    EXPECT_TRUE(GameViewController::isInteractiveTutorialStarted());
    EXPECT_FALSE(MainUI::instance().visible());
}

TEST_F(Help, OpensSoundLinksAndCountsTheCreditsAsReadOnlyOnBack) {
    build.supportEmail = "help@example.org";
    build.makerSite = "example.org";
    build.publisherSite = "https://example.com";
    storeProfile("A&cc=x Ü");
    launchToCastle();
    Scope scope;
    int read = 0;
    MainUI::instance().addEventListener(UIEvent::CREDITS_COMPLETE, &scope, [&] { ++read; });

    openFromCorner("help", MainUI::HELP);
    device.tap("Write to us");
    tapTo("Credits", MainUI::CREDITS);
    EXPECT_THAT(device.shownTexts(), testing::Contains(testing::EndsWith("© 2025")));
    const auto* credits = device.find<CreditsScreen>();
    EXPECT_TRUE(std::ranges::any_of(device.findAll<TitleLogo>(), [&](const TitleLogo* title) {
        return credits->contains(*title);
    })) << "the drawn title";
    device.tap("example.org");
    device.tap("https://example.com");
    EXPECT_THAT(
        device.openedLinks(),
        testing::ElementsAre("mailto:help@example.org?subject=Hauntdash%20Feedback%20-%20%22A%26cc%3Dx%20%C3%9C%22",
                             "http://example.org", "https://example.com"));

    tapTo("back_button", MainUI::HELP);
    tapTo("Credits", MainUI::CREDITS);
    closeMenu();
    EXPECT_EQ(read, 1);
    EXPECT_FALSE(MainUI::instance().cosmosParticles);
}

TEST_F(Help, ShowsTheAddressToCopyWhenNoMailProgramOpens) {
    device.options().desktopLinks = true;
    device.restart();
    const FakeOpener noMailProgram(3);
    build.supportEmail = "help@example.org";
    launchToCastle();
    openFromCorner("help", MainUI::HELP);
    device.tap("Write to us");
    waitUntil("the address", [this] { return device.find("supportAddress"); });
    auto& address = dynamic_cast<TextInput&>(device.get("supportAddress"));
    EXPECT_TRUE(device.find("Write to us at this address:"));
    EXPECT_TRUE(address.hasFocus());

    device.pressKey(Key::Copy);
    for (const Key key : {Key::Backspace, Key::Cut, Key::Paste})
        device.pressKey(key);
    device.type("x");
    EXPECT_EQ(address.text(), "help@example.org");
    EXPECT_EQ(device.stage().keyboard().clipboard(), "help@example.org");
    EXPECT_EQ(MainUI::activeScreenId(), MainUI::HELP);
}

TEST_F(Help, ExplainsTheModeOfTheChosenTab) {
    launchToCastle();
    openFromCorner("help", MainUI::HELP);
    tapTo("Game modes", MainUI::GAME_MODES);
    EXPECT_THAT(device.shownTexts(), testing::Contains(testing::StartsWith("Just you and the clock. Grab")));
    device.tap("Vs World");
    EXPECT_THAT(device.shownTexts(), testing::Contains(testing::StartsWith("Everyone online")));
}

} // namespace

} // namespace hd
