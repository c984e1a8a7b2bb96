#include "app/widgets/message_scroll.h"

#include "app/widgets/clip_speed.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"

namespace ostrel {

static const engine::Registration<MessageScroll> registration;

void MessageScroll::Describe(engine::Schema<MessageScroll>& schema) {
    schema.Required("text", &MessageScroll::text);
    schema.Required("animator", &MessageScroll::animator);
}

void MessageScroll::Show(Variant& variant, const std::string& msg, float speed, float autoHideDelay) {
    text->SetText(msg);
    animator->SetFloat("speed", ClipSpeed(speed));
    animator->ResetTrigger(variant.hideTrigger);
    animator->SetTrigger(variant.showTrigger);

    if (autoHideDelay > 0.0f) {
        const auto hide = [this, &variant] {
            variant.autoHide = {};
            Hide(variant);
        };
        variant.autoHide = After(autoHideDelay, hide);
    }
}

void MessageScroll::Hide(Variant& variant) {
    std::exchange(variant.autoHide, {}).Stop();
    animator->ResetTrigger(variant.showTrigger);
    animator->SetTrigger(variant.hideTrigger);
}

} // namespace ostrel
