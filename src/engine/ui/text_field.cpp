/*
 * Connects a TextEditor to keystrokes, the host's text input and the nodes that draw the line.
 * Being selected starts typing, and being deselected stops it and fires onEndEdit. While focused,
 * OnUpdate routes keystrokes to the editor, mostly through Edit, which applies a change, refreshes
 * the view and fires onValueChanged if the text differs. Refresh must fill the label before
 * anything else, since the caret and the highlight are placed by measuring it.
 */
#include "engine/ui/text_field.h"

#include "engine/core/utf8.h"
#include "engine/engine.h"
#include "engine/input/devices.h"
#include "engine/platform/host.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/ui/ui_input.h"

namespace engine {

static const Registration<TextField> registration;

namespace {

constexpr double BlinkSeconds = 1.0;

Host& TheHost() {
    return Engine::Current().GetHost();
}

void SetLeftEdge(Node& node, float x) {
    // A node's position is that of its pivot: a left edge at 10 with width 4 and pivot 0.5 needs
    // position 12.
    node.SetLocalPosition(Vec2(x + node.Size().x * node.Pivot().x, node.LocalPosition().y));
}

} // namespace

void TextField::Describe(Schema<TextField>& schema) {
    schema.Base<Selectable>();
    schema.Required("label", &TextField::label);
    schema.Required("caret", &TextField::caret);
    schema.Field("highlight", &TextField::highlight);
    schema.Field("placeholder", &TextField::placeholder);
    schema.Field("characterLimit", &TextField::characterLimit);
    schema.Field("onValueChanged", &TextField::onValueChanged);
    schema.Field("onSubmit", &TextField::onSubmit);
    schema.Field("onEndEdit", &TextField::onEndEdit);
}

void TextField::SetText(std::string_view value) {
    Edit([&] { editor.SetText(value); });
}

void TextField::SetCharacterLimit(int characters) {
    characterLimit = characters;
    // Setting the same text again cuts it to the new limit at once.
    SetText(Text());
}

void TextField::Focus() {
    if (IsLive() && IsInteractable()) {
        // Select runs OnSelect before it returns, so the field is focused by the time Edit
        // refreshes the caret.
        Select();
        Edit([this] { editor.SelectAll(); });
    }
}

void TextField::Unfocus() {
    if (IsSelected()) {
        UiInput::Current().Select(nullptr);
    }
}

void TextField::OnSelect() {
    focused = true;
    focusFrame = FrameNumber();
    // Kept for Escape to restore.
    textBeforeEdit = Text();
    TheHost().StartTextInput(ScreenRectOf(Self()));
}

void TextField::OnDeselect() {
    if (focused) {
        StopTyping();
        onEndEdit.Fire(Text());
    }
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // UiInput selects before it sends the press, so a field that can be selected is already
    // focused here and the first press places the caret.
    MoveCaretTo(event, Engine::Current().Input().ShiftHeld());
}

void TextField::OnDrag(const PointerEvent& event) {
    MoveCaretTo(event, true);
}

void TextField::OnDisabled() {
    Selectable::OnDisabled();
    if (focused) {
        // Clears focused before the deselection, so OnDeselect does nothing and onEndEdit does not
        // fire for a disabled field.
        StopTyping();
        UiInput::Current().Select(nullptr);
    }
}

void TextField::OnUpdate() {
    // The key that has just opened the field is not meant for it.
    if (!focused || FrameNumber() == focusFrame) {
        return;
    }

    const Devices& devices = Engine::Current().Input();
    for (const Keystroke& stroke : devices.Keystrokes()) {
        if (const auto* typed = std::get_if<std::string>(&stroke)) {
            // Cleared before the edit, or its refresh would draw the unfinished word beside the
            // finished one.
            composition.clear();
            Edit([&] { editor.Insert(*typed); });
        } else if (composition.empty()) {
            // While a word is being put together, the keys are the input method's.
            PressKey(std::get<Key>(stroke), devices);
        }

        // Enter, Escape or an event's listener may have ended the typing; the remaining keystrokes
        // are then dropped.
        if (!focused) {
            return;
        }
    }

    composition = devices.Composition();
    // Needed even without keystrokes, for the composition and the caret's blinking.
    Refresh();
}

void TextField::Edit(const std::function<void()>& change) {
    const std::string before = Text();

    // The editor keeps its own copy of the limit, so it is brought up to date before each change.
    editor.SetLimit(characterLimit);
    change();
    // Restarts the blink, so the caret is visible right after an edit or a move.
    lastEditTime = Now();
    Refresh();

    if (Text() != before) {
        onValueChanged.Fire(Text());
    }
}

void TextField::PressKey(Key key, const Devices& devices) {
    const bool extend = devices.ShiftHeld();

    switch (key) {
    case Key::Enter:
    case Key::NumpadEnter:
        // Fires before Unfocus, so onSubmit comes ahead of onEndEdit.
        onSubmit.Fire(Text());
        Unfocus();
        break;
    case Key::Escape:
        // Restored before Unfocus, so onEndEdit reports the old text.
        SetText(textBeforeEdit);
        Unfocus();
        break;
    case Key::Backspace:
    case Key::Delete:
        Edit([&] { editor.Erase(key == Key::Backspace ? -1 : 1); });
        break;
    case Key::LeftArrow:
    case Key::RightArrow:
        Edit([&] { editor.StepCaret(key == Key::LeftArrow ? -1 : 1, extend); });
        break;
    case Key::Home:
    case Key::End:
        Edit([&] { editor.MoveCaret(key == Key::Home ? 0 : editor.Length(), extend); });
        break;
    default:
        if (devices.ShortcutHeld()) {
            PressShortcut(key);
        }
    }
}

void TextField::PressShortcut(Key key) {
    if (key == Key::A) {
        // Needs no Edit: the text stays the same, and OnUpdate refreshes after the keystrokes.
        editor.SelectAll();
    } else if (key == Key::V) {
        Edit([this] { editor.Insert(TheHost().Clipboard()); });
    } else if ((key == Key::C || key == Key::X) && !editor.Selection().empty()) {
        TheHost().SetClipboard(editor.Selection());
        if (key == Key::X) {
            // The selection is not empty here, so Erase removes it and ignores the direction.
            Edit([this] { editor.Erase(1); });
        }
    }
}

void TextField::MoveCaretTo(const PointerEvent& event, bool extend) {
    const std::optional<Vec2> point = ScreenToLocal(label->Self(), event.position);
    if (point && focused) {
        Edit([&] { editor.MoveCaret(static_cast<int>(label->CaretIndexAt(*point)), extend); });
    }
}

void TextField::StopTyping() {
    focused = false;
    composition.clear();
    TheHost().StopTextInput();
    Refresh();
}

void TextField::Refresh() {
    std::string shown = Text();
    // The composition is spliced into the shown string only; the editor does not hold it yet. The
    // caret counts characters while the string is UTF-8, hence the byte offset.
    shown.insert(utf8::ByteOffset(shown, editor.Caret()), composition);

    label->SetRichText(false);
    label->SetWordWrapping(false);
    label->SetText(shown);
    if (placeholder) {
        placeholder->SetActive(shown.empty());
    }

    // While composing, the caret is drawn after the unfinished word.
    const float caretX = PlaceOf(editor.Caret() + static_cast<int>(utf8::Length(composition)));
    RevealCaret(caretX);
    PlaceMarks(caretX);
}

void TextField::RevealCaret(float caretX) {
    Node& node = label->Self();
    const Rect room = node.LocalRect();
    const float right = room.max.x - caret->Size().x;
    const float textEnd = PlaceOf(static_cast<int>(utf8::Length(label->Text())));

    // Back towards its place as far as the text's end allows, and then as far as the caret needs.
    float wanted = std::max(slide, std::min(right - textEnd, 0.0f));
    // With room from 0 to 100, a caret 2 wide and both text and caret ending at 130, the slide
    // becomes 98 - 130 = -32. If deleting brings that end back to 110, it relaxes to -12. Without
    // focus the line returns to its start.
    wanted = focused ? Clamp(wanted, room.min.x - caretX, right - caretX) : 0.0f;

    // The position already contains the old slide, so only the difference is added, which keeps
    // the authored offset.
    node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(wanted - slide, 0.0f));
    slide = wanted;
}

void TextField::PlaceMarks(float caretX) {
    caret->SetActive(focused && std::fmod(Now() - lastEditTime, BlinkSeconds) < BlinkSeconds / 2);
    SetLeftEdge(*caret, caretX);

    if (highlight) {
        // The highlight marks the unfinished word while there is one, and the selection otherwise.
        const bool composing = !composition.empty();
        const float left = PlaceOf(composing ? editor.Caret() : editor.SelectionStart());
        const float right = composing ? caretX : PlaceOf(editor.SelectionEnd());

        highlight->SetActive(focused && right > left);
        highlight->SetWidth(right - left);
        SetLeftEdge(*highlight, left);
    }
}

float TextField::PlaceOf(int character) const {
    return label->CaretRect(static_cast<std::size_t>(character)).min.x;
}

} // namespace engine
