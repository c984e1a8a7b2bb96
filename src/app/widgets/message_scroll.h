#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Label;
} // namespace engine

namespace ostrel {

/// The banner that unrolls across the screen with one line of text.
class MessageScroll : public engine::Component {
public:
    static void Describe(engine::Schema<MessageScroll>& schema);

    /// `speed` is the time that it takes to unroll. An `autoHideDelay` above 0 hides the banner that much
    /// later, whatever it shows by then.
    void SetMessage(const std::string& msg, float speed, float autoHideDelay) {
        Show(plain, msg, speed, autoHideDelay);
    }
    void Hide() { Hide(plain); }

    void SetMessageLevelUp(const std::string& msg, float speed, float autoHideDelay) {
        Show(levelUp, msg, speed, autoHideDelay);
    }
    void HideLevelUp() { Hide(levelUp); }

private:
    struct Variant {
        const char* showTrigger;
        const char* hideTrigger;
        engine::SequenceHandle autoHide{};
    };

    void Show(Variant& variant, const std::string& msg, float speed, float autoHideDelay);
    void Hide(Variant& variant);

    engine::Ref<engine::Label> text;
    engine::Ref<engine::Animator> animator;
    Variant plain{"Show", "Hide"};
    Variant levelUp{"ShowLevelUp", "HideLevelUp"};
};

} // namespace ostrel
