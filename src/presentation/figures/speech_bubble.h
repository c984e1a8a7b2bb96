#pragma once

#include <string>

namespace engine {
class Animator;
class Label;
} // namespace engine

namespace ostrel {

/// A bark counts as over this long after its bubble began to close, even if the animation never says so.
inline constexpr float BubbleFailsafeSeconds = 1.0f;

/// How long a line stays up. The animation speed plays no part: nobody reads faster for it.
float ReadingSeconds(std::string_view text);

void OpenBubble(engine::Animator& animator, engine::Label& label, const std::string& text);
void CloseBubble(engine::Animator& animator);

} // namespace ostrel
