#pragma once

#include "engine/scene/component.h"

#include <optional>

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

    /// As `SetMessage`, where the banner covers none of the text that is shown around it: as high as it can
    /// from its own place, at its full size where it fits and smaller where only that fits, never below the
    /// size at which it reads. Where nothing fits, it stands in its own place.
    void SetMessageClearOfText(const std::string& msg, float speed, float autoHideDelay);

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
    void PlaceClearOfText();

    engine::Ref<engine::Label> text;
    engine::Ref<engine::Animator> animator;
    Variant plain{"Show", "Hide"};
    Variant levelUp{"ShowLevelUp", "HideLevelUp"};

    /// Where the template puts it, once it has been moved from there.
    std::optional<engine::Vec3> ownPlace;
};

} // namespace ostrel
