/*
 * A simulated device taps, types and drags on two text fields of a page, and the tests compare the
 * text, events, focus and clipboard that result. Input goes to whichever field has the focus, so a
 * test first taps a field or calls setFocus. Events are gathered by watch and handed over by
 * heard, which starts afresh after each reading.
 */
#include "platform/ui/TextInput.h"
#include "platform/ui/KitFixture.h"

namespace hd {
namespace {

class TextInputTest : public KitFixture {
protected:
    TextInputTest() {
        second.setY(100);
        first.setNextTabFocus(second);
        first.setPrompt("Name");
        device.advanceFrames();
    }

    TextInput& first = page.add<TextInput>();
    TextInput& second = page.add<TextInput>();
};

TEST_F(TextInputTest, FocusFollowsTouchesAndTab) {
    for (const auto& event : {TextInput::FOCUS_IN, TextInput::FOCUS_OUT, TextInput::ENTER, TextInput::CHANGE}) {
        watch(first, event);
    }
    device.tap("Name");
    EXPECT_FALSE(device.find("Name"));
    device.type("A");
    device.pressKey(Key::Enter);
    device.minimise();
    device.restore();
    // Leaving the app and coming back adds neither a focusOut nor a second focusIn.
    EXPECT_THAT(heard(), ElementsAre("focusIn", "change", "enter"));

    device.pressKey(Key::Tab);
    device.type("B");
    device.pressKey(Key::Tab, true);
    device.tap(Point{700, 500});
    device.type("C");
    // Only first is watched: Tab leaves it, the reverse Tab returns to it, and the tap beside both
    // fields leaves it again. The "C" then reaches neither field.
    EXPECT_THAT(heard(), ElementsAre("focusOut", "focusIn", "focusOut"));
    EXPECT_EQ(first.text() + second.text(), "AB");

    device.tap(second);
    second.removeFromParent();
    EXPECT_FALSE(device.stage().keyboard().textInputActive());
}

TEST_F(TextInputTest, EditsByWholeCharacters) {
    first.setFocus();
    device.type("Zoe\u0308 Lée");
    // Three steps to the right pass Z, o and the e with its combining mark. Backspace removes that
    // letter whole, both code points, and Delete takes the space.
    for (const Key key : {Key::Home, Key::Right, Key::Right, Key::Right, Key::Backspace, Key::Delete}) {
        device.pressKey(key);
    }
    EXPECT_EQ(first.text(), "ZoLée");

    // The caret stands after "Zo", so this selects "Lée", which is cut and pasted in front.
    device.pressKey(Key::End, true);
    for (const Key key : {Key::Cut, Key::Home, Key::Paste}) {
        device.pressKey(key);
    }
    EXPECT_EQ(first.text(), "LéeZo");

    device.drag({9, 20}, {400, 20});
    device.stage().keyboard().setClipboard("a-b\nc");
    first.setFilter([](char32_t character) { return character != U'-'; });
    // The whole text is selected here, but a character the filter refuses must not delete the
    // selection. The paste then replaces it, losing the hyphen to the filter and the line break as
    // well.
    device.type("-");
    EXPECT_EQ(first.text(), "LéeZo");
    device.pressKey(Key::Paste);
    EXPECT_EQ(first.text(), "abc");
}

TEST_F(TextInputTest, ShowsACompositionBeforeItIsEntered) {
    first.setFocus();
    device.compose("ゆう");
    EXPECT_TRUE(device.find("ゆう"));
    EXPECT_EQ(first.text(), "");
    device.type("幽");
    EXPECT_TRUE(device.find("幽"));
}

TEST_F(TextInputTest, NeitherShowsNorCopiesAPassword) {
    first.setDisplayAsPassword(true);
    first.setFocus();
    device.type("boo");
    device.pressKey(Key::SelectAll);
    device.pressKey(Key::Copy);
    EXPECT_TRUE(device.find("•••"));
    EXPECT_NE(device.stage().keyboard().clipboard(), "boo");
}

TEST_F(TextInputTest, KeepsTheCaretOfALongTextInView) {
    const std::string text(60, 'm');
    first.setFocus();
    device.type(text);
    // The text is wider than the field, so it scrolls until its end lies just inside the right
    // edge. Home scrolls it back to its start.
    EXPECT_NEAR(device.get(text).bounds().right(), first.width() - 10, 1);
    EXPECT_EQ(device.pixelAt(static_cast<int>(first.width()) - 3, 22), 0x000080U);
    device.pressKey(Key::Home);
    EXPECT_NEAR(device.get(text).x(), 8, 1);
}

} // namespace
} // namespace hd
