/*
 * Edits a line held as UTF-32, so that a place is a plain index. The selection lies between anchor
 * and caret, and is empty when they meet. New text passes through Admit, which filters and cuts
 * it.
 */
#include "engine/ui/text_editor.h"

#include "engine/core/math.h"
#include "engine/core/utf8.h"

namespace engine {

std::string TextEditor::Text() const {
    return utf8::Encode(text);
}

void TextEditor::SetText(std::string_view value) {
    // With the caret after X in "abXc", one character from the end, setting "abc" puts it at 2.
    const int fromEnd = Length() - caret;

    text = Admit(value, 0);
    MoveCaret(Length() - fromEnd);
}

void TextEditor::MoveCaret(int place, bool extend) {
    caret = Clamp(place, 0, Length());
    if (!extend) {
        anchor = caret;
    }
}

void TextEditor::StepCaret(int direction, bool extend) {
    if (caret != anchor && !extend) {
        MoveCaret(direction < 0 ? SelectionStart() : SelectionEnd());
    } else {
        MoveCaret(caret + direction, extend);
    }
}

std::string TextEditor::Selection() const {
    return utf8::Encode(text.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = Length();
}

void TextEditor::Insert(std::string_view typed) {
    // The selection is about to go, so its length counts as room.
    const std::u32string admitted = Admit(typed, Length() - (SelectionEnd() - SelectionStart()));
    if (!admitted.empty()) {
        ReplaceSelection(admitted);
    }
}

void TextEditor::Erase(int direction) {
    if (caret == anchor) {
        // Selects the neighbour to be removed; at either end the clamp leaves nothing selected and
        // nothing is erased.
        MoveCaret(caret + direction, true);
    }
    ReplaceSelection({});
}

std::u32string TextEditor::Admit(std::string_view typed, int lengthKept) const {
    std::u32string characters = utf8::Decode(typed);
    std::erase_if(characters, utf8::IsControl);

    return limit > 0 ? characters.substr(0, std::max(limit - lengthKept, 0)) : characters;
}

void TextEditor::ReplaceSelection(std::u32string_view characters) {
    const int start = SelectionStart();

    text.replace(start, SelectionEnd() - start, characters);
    // Moved after the replacement, because MoveCaret clamps to the current length.
    MoveCaret(start + static_cast<int>(characters.size()));
}

} // namespace engine
