/*
 * Builds one menu screen that holds the theme's controls side by side, then tries it out as a user
 * would. The first test taps, steps and types, and compares the sounds with the controls touched;
 * the second opens the page on three screens in three languages and looks for text that runs off
 * the sides. open() starts a new application, so the page is registered again before it is shown.
 */
#include "game/ui/MenuLayerFixture.h"
#include "game/ui/control/AppleLoaderGpu.h"
#include "game/ui/screens/generic/GenericScreen.h"
#include "platform/ui/Check.h"
#include "platform/ui/List.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"

namespace hd {
namespace {

/// Every control in every look of the theme.
class ControlsPage final : public GenericScreen {
    // Creates the columns that both draw methods lay out, so it has to run before either of them.
    void initializeScreen() override {
        gap = 10;
        btnHome.setVisible(false);
        header.setText(localize("settings.options_tab"));
        subtitle.setText("Subtitle · Подзаголовок · 副标题 · 부제목 · サブ");
        content.add<TabBar>(std::vector{localize("statistics.ranking"), localize("events"), localize("rules.title")});

        columns_ = &content.add<Group>();
        addButtons(columns_->add<Group>(Layout::vertical(gap, Align::Justify)));
        addFields(columns_->add<Group>(Layout::vertical(gap)));
        addList(columns_->add<Group>(Layout::vertical(gap)));
    }

    // Wide screens get the three columns in a row, 40 apart with a gap of 10. Tall ones get tiles
    // 20 apart, which wrap because the group may be no wider than the screen.
    void drawLandscape() override { columns_->setLayout(Layout::horizontal(4 * gap, Align::Center, Align::Start)); }
    void drawPortrait() override {
        columns_->setLayout(Layout::tiled(2 * gap));
        columns_->setMaxWidth(width());
    }

    static void addButtons(Group& column) {
        // The limit follows the base scale, as the list's size does, so that the column keeps its
        // share of the page on small and large sets.
        column.setMaxWidth(520 * baseScale());
        column.add<Button>(localize("settings.game_modes"));
        column.add<Button>(localize("rate"), MainTheme::BUTTON_GREEN);
        column.add<Button>(localize("save_me"), MainTheme::BUTTON_GREEN_BIG);
        column.add<Button>(localize("challenge"), MainTheme::BUTTON_FACEBOOK_BIG);
        column.add<Button>(localize("free"), MainTheme::BUTTON_PURPLE_ICON_YOUTUBE);
    }

    static void addFields(Group& column) {
        auto& radios = column.add<RadioGroup>(Layout::horizontal());
        radios.addRadio(localize("settings.tap"), MainTheme::FIRST_HORIZONTAL_RADIO);
        radios.addRadio(localize("settings.swipe"), MainTheme::LAST_HORIZONTAL_RADIO);
        // The stepper starts at 20 and goes in tens, so one step up shows the 30 that the touch
        // test looks for.
        column.add<NumericStepper>(NumericStepper::Range{10, 120, 10}, 20);
        auto& checks = column.add<Group>(Layout::horizontal(20));
        checks.add<Check>(localize("on"), true);
        checks.add<Check>(localize("off"));
        column.add<TextInput>().setPrompt(localize("profile.new"));
        column.add<TextInput>(MainTheme::AQUA_DROPSHADOW_INPUT_WINNER).setText("17");
        column.add<Label>(localize("settings.feedback"), MainTheme::LABEL_LINK_FORMAT);
    }

    static void addList(Group& column) {
        auto& list = column.add<List>(Layout::vertical(5, Align::Justify), List::Rows::Recycled);
        // Rows are recycled, so the same button serves different indices as the list scrolls.
        // Whatever depends on the index must be set in this callback, or a row would keep the look
        // of its former place.
        list.setRows<Button>([](Button& row, int index) { row.setLabel(fmt::format("Ghost {}", index)); }, "",
                             MainTheme::DEFAULT_LIST_ITEM_RENDERER);
        list.setCount(30);
        // The size comes before the label below, which takes its greatest width from the list.
        list.setSize(420 * baseScale(), 300 * baseScale());
        column.add<Label>(localize("settings.babyMode.descr"), MainTheme::LABEL_SMALL_LIGHT_CENTERED)
            .setMaxWidth(list.width());
        auto& spinner = column.add<AppleLoaderGpu>();
        spinner.setScale(baseScale());
        spinner.playLoading();
    }

    // Points into the content, which owns the group; null until initializeScreen() has run.
    Group* columns_ = nullptr;
};

class ControlsPageTest : public MenuLayerFixture {
protected:
    void open(Size screen, const std::string& locale) {
        launch(screen, locale);
        MainUI::navigator().addScreen("controls", [] { return std::make_unique<ControlsPage>(); });
        MainUI::show("controls");
        device.advanceFrames();
    }
};

TEST_F(ControlsPageTest, AnswersTouchesWithTheThemesSounds) {
    open({1280, 720}, "en_US");
    device.tap(localize("off"));
    // The "off" box is the last one added and starts unticked, so the tap must tick it. Unlike the
    // controls that follow, a check box makes no sound.
    EXPECT_TRUE(device.findAll<Check>().back()->isSelected());
    EXPECT_THAT(device.soundsPlayed(), testing::IsEmpty());

    for (const std::string& control : {localize("events"), localize("settings.swipe"), std::string{"Ghost 1"}}) {
        device.tap(control);
        // The search finds the text inside the control; the button that holds the selected state
        // is its parent.
        EXPECT_TRUE(dynamic_cast<Button&>(*device.get(control).parent()).isSelected()) << control;
    }
    device.tap(NumericStepper::INCREMENT);
    EXPECT_TRUE(device.find("30"));
    // Three selections and one step make four sounds. The earlier tap on the check box must not
    // have added a fifth.
    EXPECT_EQ(device.soundsPlayed(), std::vector<std::string>(4, "menu_button"));

    device.tap(localize("profile.new"));
    device.type("Ann Lee");
    device.pressKey(Key::Left, true);
    EXPECT_TRUE(device.find("Ann Lee"));
    device.saveScreenshot("controls");
}

TEST_F(ControlsPageTest, KeepsEveryTextBetweenTheSidesOfTheStage) {
    // Each case pairs a differently shaped screen with a different language, which changes both
    // the layout and the length of the texts.
    const std::pair<Size, const char*> cases[] = {
        {{1024, 768}, "de_DE"}, {{720, 1280}, "ru_RU"}, {{1280, 720}, "ko_KR"}};
    for (const auto& [screen, locale] : cases) {
        open(screen, locale);
        for (const TextField* text : device.findAll<TextField>()) {
            const Rect box = text->globalBounds();
            // Just the left and right edges count here; a text may still lie above or below the
            // visible part.
            EXPECT_TRUE(box.x >= 0 && box.right() <= screen.width) << text->text();
        }
        device.saveScreenshot(fmt::format("controls-{}", locale));
    }
}

} // namespace
} // namespace hd
