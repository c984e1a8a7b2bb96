#pragma once

#include "engine/input/controls.h"
#include "engine/scene/authored_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_editor.h"

namespace engine {

class Devices;
class Label;

/// One line that the player can type in while it is selected. What is typed is never read as markup.
class TextField : public Selectable, public DragListener {
public:
    static void Describe(Schema<TextField>& schema);

    std::string Text() const { return editor.Text(); }

    /// Cut to the character limit. Fires when the text differs.
    void SetText(std::string_view value);

    /// 0 is no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int characters);

    /// Selects the field and all its text.
    void Focus();
    void Unfocus();
    bool IsFocused() const { return focused; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    AuthoredEvent<const std::string&> onValueChanged;

    /// Enter was pressed.
    AuthoredEvent<const std::string&> onSubmit;

    /// After Enter, a press elsewhere, or Escape, which first puts the old text back.
    AuthoredEvent<const std::string&> onEndEdit;

protected:
    void OnCreated() override { Refresh(); }
    void OnDisabled() override;
    void OnUpdate() override;

private:
    void Edit(const std::function<void()>& change);
    void PressKey(Key key, const Devices& devices);
    void PressShortcut(Key key);
    void MoveCaretTo(const PointerEvent& event, bool extend);
    void StopTyping();

    void Refresh();
    void RevealCaret(float caretX);
    void PlaceMarks(float caretX);
    float PlaceOf(int character) const;

    /// It slides inside its parent, which should be a mask, to keep the caret in view.
    Ref<Label> label;

    // Children of the label, placed by the field.
    Ref<Node> caret;
    Ref<Node> highlight;

    /// Shown while the field is empty.
    Ref<Node> placeholder;
    int characterLimit = 0;

    TextEditor editor;
    bool focused = false;
    std::int64_t focusFrame = 0;
    std::string textBeforeEdit;
    std::string composition;
    double lastEditTime = 0.0;
    float slide = 0.0f;
};

} // namespace engine
