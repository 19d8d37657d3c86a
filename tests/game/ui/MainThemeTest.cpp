/*
 * Checks the menu theme: the text formats behind the style names, how they follow scale and
 * language, and the behaviour of themed inputs and alerts. Formats are looked up through
 * formatOf() or through a label that was made earlier, which shows whether a change reaches
 * controls that already exist. The last test needs no menus and checks how the first language is
 * chosen.
 */
#include "game/ui/Locales.h"
#include "game/ui/MenuLayerFixture.h"
#include "game/ui/theme/StyleTables.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

namespace hd {
namespace {

using MainThemeTest = MenuLayerFixture;

// Returns a copy, so a format fetched before a change of language keeps its old values. Names that
// the theme does not know still give a format, the default one.
TextFormat formatOf(StyleNames names) {
    return *Theme::instance().label(names);
}

TEST_F(MainThemeTest, ScalesFormatsAndGridsForTheSmallSet) {
    launch({1024, 768});
    // An empty name and an unknown one both fall back to the default size of 25. The last row
    // holds two names parted by a space, and the size must come from the style they lead to, not
    // from the default.
    const std::pair<StyleNames, double> sizes[] = {{"", 25},
                                                   {"no_such_style", 25},
                                                   {MainTheme::LABEL_TINY_LIGHT_LEFTALINED, 18},
                                                   {MainTheme::LABEL_LARGE_LIGHT_BOLD_CENTERED, 43},
                                                   {MainTheme::LABEL_SMALL_LIGHT_CENTERED, 22.5},
                                                   {"points_on_bonus labelLargeLightLeftaligned", 32.5}};
    for (const auto& [names, size] : sizes) {
        EXPECT_DOUBLE_EQ(formatOf(names).size, size) << names;
    }
    EXPECT_EQ(MainTheme::defaultBgTexture().middle, (Rect{7.5, 7.5, 36, 36}));
}

TEST_F(MainThemeTest, AChangeOfLanguageChangesOnlyTheFamilies) {
    // Made before the language changes, so it shows that labels already in use get the new font
    // while their colour stays.
    const Label before{"", MainTheme::LABEL_LARGE_RED_BOLD_CENTERED};
    setLocale("ja_JP");
    EXPECT_EQ(before.format().font, MainTheme::droid_sans_fallback);
    EXPECT_EQ(before.format().color, TextFormats::ACCENT_TEXT_COLOR);
    EXPECT_EQ(formatOf(MainTheme::LABEL_TINY_LIGHT_STANDART).font, MainTheme::droid_sans);

    // An unknown language falls back to en_US, and the bold family returns with it.
    setLocale("tlh_QO");
    EXPECT_EQ(ResourceManager::instance().locale(), "en_US");
    EXPECT_EQ(before.format().font, MainTheme::droid_sans_bold);
    EXPECT_EQ(formatOf(MainTheme::LABEL_TINY_LIGHT_HIEROGLYPS).font, MainTheme::droid_sans_fallback);
}

TEST_F(MainThemeTest, TheCountIsRedWhenTheGameStartsInJapanese) {
    launch({1024, 768}, "ja_JP");
    // The same style has the accent colour when the game starts in English. The colour is settled
    // at the start, which is why a later switch to Japanese does not bring this one.
    EXPECT_EQ(formatOf(MainTheme::LABEL_LARGE_RED_BOLD_CENTERED).color, TextFormats::ALERT_TEXT_COLOR);
    EXPECT_DOUBLE_EQ(formatOf(MainTheme::LABEL_LARGE_RED_BOLD_CENTERED).size, 35);
}

// Pure screen colours (cyan, green, yellow, red and the like) glare against the lamplit menus.
TEST_F(MainThemeTest, NoTextIsInAPureScreenColour) {
    // True when the three channels are all either 0 or 255: 0xFFFF00 splits into 255, 255 and 0
    // and is pure, while 0x5A4A78 is not. Black and white would pass the same test and are let
    // through first.
    const auto isPure = [](Rgb color) {
        const std::array channels{color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF};
        return color != 0x000000 && color != 0xFFFFFF &&
               std::ranges::all_of(channels, [](Rgb channel) { return channel == 0 || channel == 0xFF; });
    };
    for (const std::string_view locale : {"en_US", "ja_JP"}) {
        launch({1024, 768}, std::string{locale});
        for (const styles::LabelLook& look : styles::LABELS)
            EXPECT_FALSE(isPure(formatOf(look.name).color)) << look.name << " in " << locale;
    }
}

TEST_F(MainThemeTest, AnOnScreenKeyboardLiftsOnlyAnInputInTheLowerHalf) {
    Sprite& root = *globalVars().gpuContainer;
    auto& input = root.add<TextInput>();
    // Gives the input focus at a height, reports a keyboard 300 high and returns how far the root
    // has moved up. The focus has to come first, as the lift depends on where the focused input
    // is.
    const auto liftAt = [&](double y) {
        input.setY(y);
        input.setFocus();
        device.stage().keyboard().dispatchEvent(Keyboard::SOFT_KEYBOARD, 300);
        return -root.y();
    };
    // The stage is 720 high, so 100 lies in the upper half and 500 in the lower.
    EXPECT_EQ(liftAt(100), 0);
    EXPECT_EQ(liftAt(500), 300);
    // Enter and the removal of the input both end the editing, and both must bring the root back
    // down. The lift is repeated in between so that the removal has something to undo.
    device.pressKey(Key::Enter);
    EXPECT_EQ(root.y(), 0);
    EXPECT_EQ(liftAt(500), 300);
    input.removeFromParent();
    EXPECT_EQ(root.y(), 0);
}

TEST_F(MainThemeTest, AQuestionHasWideButtonsSideBySide) {
    Alert::show(localize("are_you_sure"), localize("quit_game"), {{"Yes"}, {"No"}});
    device.advanceFrames();
    const std::vector<Button*> buttons = device.findAll<Button>();
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_DOUBLE_EQ(buttons[0]->width(), 400 * baseScale());
    // The gap runs from the right edge of the first button to the left edge of the second, so it
    // also proves that they stand side by side and in order.
    EXPECT_DOUBLE_EQ(buttons[1]->x() - buttons[0]->bounds().right(), 150 * baseScale());
    device.saveScreenshot("alert");
}

TEST(LocalesTest, TheFirstLocaleIsTheSettingsOrTheSystems) {
    EXPECT_EQ(firstLocale("ko_KR", "de"), "ko_KR");
    // Without a usable setting the system's language decides. Its country and encoding do not
    // matter: de_AT.UTF-8 becomes de_DE, and uk is matched to the game's own ua_UA. A language the
    // game lacks, such as sv, ends in en_US.
    EXPECT_EQ(firstLocale("", "de_AT.UTF-8"), "de_DE");
    EXPECT_EQ(firstLocale("nonsense", "uk"), "ua_UA");
    EXPECT_EQ(firstLocale("", "sv"), "en_US");
}

} // namespace
} // namespace hd
