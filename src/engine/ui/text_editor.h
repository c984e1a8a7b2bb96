#pragma once

#include <string>
#include <string_view>

namespace engine {

/// One line of text being edited. Places and lengths count characters.
class TextEditor {
public:
    /// 0 is no limit.
    void SetLimit(int characters) { limit = characters; }

    std::string Text() const;
    int Length() const { return static_cast<int>(text.size()); }

    /// The caret keeps its distance from the end, so a filter that drops what was just typed leaves it in
    /// place.
    void SetText(std::string_view value);

    int Caret() const { return caret; }

    /// With `extend`, what lies between the old place and the new one is selected.
    void MoveCaret(int place, bool extend = false);

    /// One character to the left (-1) or right (1), or to that end of the selection.
    void StepCaret(int direction, bool extend);

    int SelectionStart() const { return std::min(caret, anchor); }
    int SelectionEnd() const { return std::max(caret, anchor); }
    std::string Selection() const;
    void SelectAll();

    /// Replaces the selection with as much as the limit allows. Control characters are left out.
    void Insert(std::string_view typed);

    /// Removes the selection, or else the character before (-1) or after (1) the caret.
    void Erase(int direction);

private:
    std::u32string Admit(std::string_view typed, int lengthKept) const;
    void ReplaceSelection(std::u32string_view characters);

    std::u32string text;
    int caret = 0;
    int anchor = 0;
    int limit = 0;
};

} // namespace engine
