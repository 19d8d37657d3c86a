/*
 * Puts a TextEditor on the stage: touches and keys change the editor, draw() copies its text into
 * a TextField, and the caret and selection are drawn from that field's glyph positions. One input
 * at a time has the focus, through the shared focused_. What it listens to meanwhile hangs on
 * focus_, so that dropFocus() ends it all together. Changes to the editor run inside edit(), which
 * asks for a layout and raises CHANGE if the text has become another. Text still being composed
 * stays in composition_, outside the editor, until it arrives as typed text.
 */
#include "platform/ui/TextInput.h"

#include "platform/core/Scheduler.h"
#include "platform/display/RenderBatch.h"
#include "platform/display/Stage.h"
#include "platform/display/text/Unicode.h"

namespace hd {
namespace {

// The caret is shown for this long and then hidden for as long.
constexpr Milliseconds BLINK = 530ms;
constexpr double CARET_WIDTH = 2;
constexpr double SELECTION_ALPHA = 0.35;
constexpr char32_t BULLET = U'\u2022';

Keyboard& keyboard() {
    return Stage::instance().keyboard();
}

} // namespace

TextInput::TextInput(StyleNames style)
    : style_(Theme::instance().textInput(style)), field_(add<TextField>("", style_.format)) {
    setName(std::string{style});
    setBackground(style_.skin);
    addEventListener(TOUCH, this, &TextInput::onTouch);
    if (style_.attach) {
        style_.attach(*this);
    }
}

std::string TextInput::text() const {
    return unicode::encode(editor_.text());
}

void TextInput::setText(std::string_view text) {
    // Setting the same text again neither moves the caret nor raises CHANGE.
    if (std::u32string characters = unicode::decode(text); characters != editor_.text()) {
        edit([&] { editor_.setText(std::move(characters)); });
    }
}

void TextInput::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    invalidate();
}

void TextInput::setTypicalText(std::string text) {
    style_.typicalText = std::move(text);
    invalidate();
}

void TextInput::setPadding(Insets padding) {
    style_.padding = padding;
    invalidate();
}

void TextInput::setEditable(bool editable) {
    editable_ = editable;
    if (!editable) {
        clearFocus();
    }
}

void TextInput::setDisplayAsPassword(bool masked) {
    masked_ = masked;
    invalidateLayout();
}

void TextInput::setFocus() {
    if (hasFocus() || !editable_) {
        return;
    }
    // The former input gives up the focus first, so its FOCUS_OUT comes before FOCUS_IN here. It
    // does so even if this input turns out to be off the stage.
    if (focused_) {
        focused_->clearFocus();
    }
    if (!onStage()) {
        return;
    }
    focused_ = this;
    listenWhileFocused();
    // A read-only input still hears keys for moving, selecting and copying, but starts no text
    // input.
    if (!readOnly_) {
        keyboard().startTextInput(globalBounds());
    }
    // The text stays as it is, so edit() raises no CHANGE here; it restarts the blinking and asks
    // for the layout.
    edit([this] {
        if (selectsAllOnFocus_) {
            editor_.selectAll();
        } else {
            editor_.moveTo(editor_.text().size(), false);
        }
    });
    dispatchEvent(FOCUS_IN);
}

void TextInput::clearFocus() {
    if (hasFocus()) {
        // The focus is gone before the event, so a listener may give it to another input.
        dropFocus();
        dispatchEvent(FOCUS_OUT);
    }
}

void TextInput::setNextTabFocus(TextInput& next) {
    next_ = next;
    // Linked both ways, so that Tab with Shift leads back.
    next.previous_ = this;
}

Size TextInput::measure() {
    // The size comes from the typical text and the prompt, not from what is typed, so the input
    // does not grow while it is edited.
    const double typical = TextLayout{style_.typicalText, style_.format}.size().width + CARET_WIDTH;
    const double prompt = TextLayout{prompt_, style_.promptFormat}.size().width;
    return style_.padding.around({std::max(typical, prompt), style_.format.size * TextLayout::LINE_HEIGHT});
}

void TextInput::draw() {
    const Rect box = style_.padding.within(size());
    const bool prompting = editor_.text().empty() && !hasFocus();
    // Read before placeIn() puts the field back, since the scrolling below continues from here.
    const double scrolledTo = field_.x();
    field_.setFormat(prompting ? style_.promptFormat : style_.format);
    field_.setText(prompting ? prompt_ : displayedText());
    // With the focus the text keeps its size and scrolls; without it, a long text shrinks to fit
    // the box.
    field_.setRoom({hasFocus() ? UNBOUNDED : box.width, UNBOUNDED}, Overflow::Shrink);
    field_.placeIn(box);

    // A text that is too long moves just as far as it takes to keep the caret in view.
    if (const double excess = field_.textSize().width + CARET_WIDTH - box.width; hasFocus() && excess > 0) {
        // The caret stands behind the text being composed.
        const double caret = caretX(editor_.caret() + composition_.size());
        // With a box from 10 to 110 and the caret at 150 in the text, the field moves from 10 to
        // -42, and the caret is drawn from 108 to 110. If the caret then goes back to 100, the
        // field stays at -42.
        const double following = std::max(std::min(scrolledTo, box.right() - CARET_WIDTH - caret), box.x - caret);
        // The limits keep the text from leaving a gap at either end of the box.
        field_.setX(std::clamp(following, box.x - excess, box.x));
    }
}

void TextInput::drawContent(RenderBatch& batch) {
    validateSelf();
    drawBackground(batch);
    const RenderBatch::Saved saved{batch};
    const Rect box = style_.padding.within(size());
    // Wider than the box by a caret on both sides, so that a caret at the edge is not cut off, and
    // of full height for the line under composed text.
    batch.clip({box.x - CARET_WIDTH, 0, box.width + 2 * CARET_WIDTH, size().height});
    Sprite::drawContent(batch);
    if (hasFocus()) {
        drawCaretAndSelection(batch);
    }
}

void TextInput::removedFromStage() {
    // Unlike clearFocus(), leaving the stage drops the focus without raising FOCUS_OUT.
    if (hasFocus()) {
        dropFocus();
    }
}

void TextInput::listenWhileFocused() {
    keyboard().addEventListener(Keyboard::KEY_DOWN, &focus_, [this](const KeyPress& press) { onKey(press); });
    if (readOnly_) {
        return listenForTheEndOfTheFocus();
    }
    keyboard().addEventListener(Keyboard::TEXT_INPUT, &focus_, [this](const std::string& typed) {
        // The typed text replaces what was being composed, which would otherwise show twice.
        composition_.clear();
        edit([&] { editor_.insert(unicode::decode(typed)); });
    });
    keyboard().addEventListener(Keyboard::COMPOSITION, &focus_, [this](const Composition& composition) {
        // The editor is not touched, so composing raises no CHANGE and does not count towards the
        // maximum length.
        edit([&] { composition_ = unicode::decode(composition.text); });
    });
    keyboard().addEventListener(Keyboard::SOFT_KEYBOARD, &focus_, [this](double height) {
        softKeyboardOpen_ = height > 0;
        softKeyboardOpen_ ? dispatchEvent(SOFT_KEYBOARD_ACTIVATE, height) : dispatchEvent(SOFT_KEYBOARD_DEACTIVATE);
    });
    listenForTheEndOfTheFocus();
}

void TextInput::listenForTheEndOfTheFocus() {
    Stage::instance().addEventListener(TOUCH, &focus_, [this](const Touch& touch) {
        // A touch that hits nothing ends the focus as well.
        if (touch.phase == TouchPhase::Began && !(touch.target && contains(*touch.target))) {
            clearFocus();
        }
    });
    scheduler().addEventListener(ENTER_FRAME, &focus_, [this] {
        // Asked anew in each frame, so an input that stops being live for whatever reason loses
        // the focus.
        if (!isLive()) {
            dropFocus();
        }
    });
}

void TextInput::dropFocus() {
    focused_.reset();
    focus_.cancel();
    composition_.clear();
    keyboard().stopTextInput();
    invalidateLayout();
    // The listener for the soft keyboard went with focus_, so its closing has to be announced
    // here; the exchange keeps that to one event.
    if (std::exchange(softKeyboardOpen_, false)) {
        dispatchEvent(SOFT_KEYBOARD_DEACTIVATE);
    }
}

void TextInput::onTouch(const Touch& touch) {
    if (!editable_ || !isLive()) {
        return;
    }
    if (touch.phase == TouchPhase::Began) {
        const bool focusing = !hasFocus();
        setFocus();
        // The touch that brings the focus must not undo the selection of the whole text, so it
        // moves no caret until the finger lifts.
        keepsSelection_ = focusing && selectsAllOnFocus_ && hasFocus();
    }
    if (keepsSelection_) {
        keepsSelection_ = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled;
        return;
    }
    if (hasFocus() && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)) {
        // Gaining the focus can replace the prompt and change the field's place, and offsetAt()
        // needs the glyphs of the new layout.
        validate();
        edit([&] { editor_.moveTo(offsetAt(touch.locationIn(field_).x), touch.phase == TouchPhase::Moved); });
    }
}

void TextInput::onKey(const KeyPress& press) {
    // During a composition the keys belong to the input method: Enter may confirm a word, and
    // Backspace may shorten it.
    if (!composition_.empty()) {
        return;
    }
    if (press.key == Key::Enter) {
        dispatchEvent(ENTER);
    } else if (press.key == Key::Tab) {
        if (const Weak<TextInput> target = press.shift ? previous_ : next_) {
            target->setFocus();
        }
    } else {
        edit([&] { applyKey(press); });
    }
}

void TextInput::applyKey(const KeyPress& press) {
    switch (press.key) {
    case Key::Left:
        return editor_.moveLeft(press.shift);
    case Key::Right:
        return editor_.moveRight(press.shift);
    case Key::Home:
        return editor_.moveTo(0, press.shift);
    case Key::End:
        return editor_.moveTo(editor_.text().size(), press.shift);
    case Key::SelectAll:
        return editor_.selectAll();
    case Key::Backspace:
        return readOnly_ ? void() : editor_.eraseBefore();
    case Key::Delete:
        return readOnly_ ? void() : editor_.eraseAfter();
    case Key::Paste:
        return readOnly_ ? void() : editor_.insert(unicode::decode(keyboard().clipboard()));
    case Key::Copy:
    case Key::Cut:
        // A masked text never reaches the clipboard, and Cut then erases nothing either.
        if (editor_.hasSelection() && !masked_) {
            keyboard().setClipboard(unicode::encode(editor_.selection()));
            if (press.key == Key::Cut && !readOnly_) {
                // There is a selection at this point, so exactly that is erased.
                editor_.eraseBefore();
            }
        }
        return;
    default:
        return;
    }
}

void TextInput::edit(const std::function<void()>& change) {
    const std::u32string before = editor_.text();
    change();
    // Restarting the blink shows the caret at once after a key or a touch.
    blinkStart_ = scheduler().now();
    invalidateLayout();
    // Moving the caret or selecting also comes through here, but raises no CHANGE.
    if (editor_.text() != before) {
        dispatchEvent(CHANGE);
    }
}

std::string TextInput::displayedText() const {
    std::u32string characters = editor_.text();
    characters.insert(editor_.caret(), composition_);
    // One character stands in for one, so the editor's offsets still fit the displayed glyphs.
    std::ranges::replace_if(
        characters, [this](char32_t character) { return masked_ || character == U'\n'; }, BULLET);
    return unicode::encode(characters);
}

double TextInput::caretX(std::size_t offset) const {
    const auto& lines = field_.layout().lines();
    if (lines.empty()) {
        return 0;
    }
    // The offset counts in the displayed text, composition included; behind the last glyph it
    // gives the line's full width.
    return offset < lines.front().glyphs.size() ? lines.front().glyphs[offset].x : lines.front().width;
}

std::size_t TextInput::offsetAt(double x) const {
    std::size_t nearest = 0;
    // Only whole characters are candidates, so the caret never lands inside one. With edges at 0,
    // 10 and 20, a touch at 14 gives the edge at 10; exactly halfway, the left one wins.
    for (const std::size_t end : unicode::characterBreaks(editor_.text())) {
        if (std::abs(caretX(end) - x) < std::abs(caretX(nearest) - x)) {
            nearest = end;
        }
    }
    return nearest;
}

void TextInput::drawCaretAndSelection(RenderBatch& batch) const {
    const double height = field_.layout().lineHeight();
    const double top = style_.padding.within(size()).center().y - height / 2;
    const auto between = [&](std::size_t from, std::size_t to) {
        return Rect{field_.x() + caretX(from), top, caretX(to) - caretX(from), height};
    };
    const Rgb color = style_.format.color;
    // Without a composition this has no width, and its right edge is simply the caret's place.
    const Rect composed = between(editor_.caret(), editor_.caret() + composition_.size());
    if (!composition_.empty()) {
        batch.fill({composed.x, composed.bottom(), composed.width, CARET_WIDTH}, {.color = color});
    } else if (editor_.hasSelection()) {
        batch.fill(between(editor_.selectionBegin(), editor_.selectionEnd()),
                   {.color = color, .alpha = SELECTION_ALPHA});
    }
    // Whole blinks are counted: from 0 to 529 ms the count is 0 and the caret shows, from 530 to
    // 1059 ms it is 1 and the caret is hidden.
    if ((scheduler().now() - blinkStart_) / BLINK % 2 == 0) {
        batch.fill({std::round(composed.right()), top, CARET_WIDTH, height}, {.color = color});
    }
}

} // namespace hd
