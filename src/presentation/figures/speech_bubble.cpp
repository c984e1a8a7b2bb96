/*
 * Works out how long a spoken line stays up, and opens and closes its bubble through animator
 * parameters.
 */
#include "presentation/figures/speech_bubble.h"

#include "engine/animation/animator.h"
#include "engine/core/utf8.h"
#include "engine/text/label.h"

namespace ostrel {

namespace {

constexpr float ShortestLineSeconds = 3.0f;
constexpr float LettersASecond = 20.0f;
constexpr float BubbleSpeed = 3.0f;

} // namespace

// Counts UTF-16 units: 100 of them give 5 seconds, while 60 or fewer get the minimum of 3.
float ReadingSeconds(std::string_view text) {
    return std::max(ShortestLineSeconds,
                    static_cast<float>(engine::utf8::Utf16Length(text)) / LettersASecond);
}

void OpenBubble(engine::Animator& animator, engine::Label& label, const std::string& text) {
    label.SetText(text);
    animator.SetFloat("bubbleSpeed", BubbleSpeed);
    animator.SetBool("BubbleShow", true);
}

void CloseBubble(engine::Animator& animator) {
    animator.SetBool("BubbleShow", false);
}

} // namespace ostrel
