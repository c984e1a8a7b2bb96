/*
 * Swaps the string id of a label to suit the input style. StyleFollower calls Apply, which does
 * nothing on a node without a StaticTMPLocale.
 */
#include "interaction/input/input_wording.h"

#include "content/locale/static_tmp_locale.h"

namespace ostrel {

static const engine::Registration<InputWording> registration;

void InputWording::Describe(engine::Schema<InputWording>& schema) {
    schema.Field("mouse", &InputWording::mouse);
    schema.Field("touch", &InputWording::touch);
    schema.Field("pad", &InputWording::pad);
}

void InputWording::Apply(Style style) {
    auto* text = Self().Get<StaticTMPLocale>();
    if (text == nullptr) {
        return;
    }

    // Whatever is neither touch nor mouse counts as pad, so the keyboard uses that wording too.
    const std::string& wanted = InputManager::IsStyle(Style::Touch, style)   ? touch
                                : InputManager::IsStyle(Style::Mouse, style) ? mouse
                                                                             : pad;
    if (!wanted.empty() && wanted != text->Id()) {
        text->SetId(wanted);
    }
}

} // namespace ostrel
