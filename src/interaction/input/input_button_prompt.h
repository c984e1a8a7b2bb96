#pragma once

#include "interaction/input/style_follower.h"

namespace engine {
class Image;
class Label;
class SpriteRenderer;
} // namespace engine

namespace ostrel {

class IStateEnabler;

/// The glyph of one button beside a control, on a canvas or in the world. Hidden for mouse and touch.
class InputButtonPrompt : public StyleFollower {
public:
    static void Describe(engine::Schema<InputButtonPrompt>& schema);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Apply(Style style) override;

    bool IsHiddenFor(Style style) const;

    /// Writes the letter over the empty key cap; without one, hides the labels.
    void ShowLetter(const std::optional<std::string>& letter);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> blankLabel;
    engine::Ref<engine::SpriteRenderer> spriteIcon;
    engine::Ref<engine::Label> worldBlankLabel;
    InputManager::Button buttonType = InputManager::Button::Submit;
    engine::Ref<IStateEnabler> stateEnabler;
};

} // namespace ostrel
