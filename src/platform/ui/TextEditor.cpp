/*
 * Keeps the text with two offsets, the caret and the anchor, between which the selection lies.
 * Typing and erasing both go through insert(), which replaces the selection and leaves the caret
 * behind the new text.
 */
#include "platform/ui/TextEditor.h"

#include "platform/display/text/Unicode.h"

namespace hd {

void TextEditor::setText(std::u32string text) {
    text_ = std::move(text);
    moveTo(text_.size(), false);
}

void TextEditor::moveTo(std::size_t offset, bool select) {
    caret_ = std::min(offset, text_.size());
    if (!select) {
        anchor_ = caret_;
    }
}

void TextEditor::moveLeft(bool select) {
    // Without select, an arrow key first collapses the selection to its edge.
    if (hasSelection() && !select) {
        moveTo(selectionBegin(), false);
        return;
    }
    const std::vector<std::size_t> ends = unicode::characterBreaks(text_);
    // Finds the break before the caret, so that a character of several code points is crossed in
    // one step.
    const auto here = std::ranges::lower_bound(ends, caret_);
    moveTo(here == ends.begin() ? 0 : *std::prev(here), select);
}

void TextEditor::moveRight(bool select) {
    if (hasSelection() && !select) {
        moveTo(selectionEnd(), false);
        return;
    }
    const std::vector<std::size_t> ends = unicode::characterBreaks(text_);
    const auto next = std::ranges::upper_bound(ends, caret_);
    moveTo(next == ends.end() ? text_.size() : *next, select);
}

void TextEditor::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEditor::insert(std::u32string text) {
    const auto refused = [this](char32_t character) {
        return character < U' ' || character == U'\x7F' || (accepts_ && !accepts_(character));
    };
    // If nothing typed is acceptable the selection stays, whereas a text that was empty from the
    // start goes on to erase it.
    if (std::erase_if(text, refused) > 0 && text.empty()) {
        return;
    }
    const std::size_t begin = selectionBegin();
    const std::size_t kept = text_.size() - (selectionEnd() - begin);
    // The inner minimum keeps the unsigned difference from wrapping when the kept text already
    // exceeds the limit. With a limit of 5 and 4 kept, one character of three goes in.
    text.resize(std::min(text.size(), maxLength_ - std::min(maxLength_, kept)));
    text_.replace(begin, selectionEnd() - begin, text);
    moveTo(begin + text.size(), false);
}

void TextEditor::eraseBefore() {
    if (!hasSelection()) {
        moveLeft(true);
    }
    insert({});
}

void TextEditor::eraseAfter() {
    if (!hasSelection()) {
        moveRight(true);
    }
    insert({});
}

} // namespace hd
