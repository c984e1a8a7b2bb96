/*
 * Sets a cloud's speed and direction when it is enabled, and starts it after a random wait of up
 * to 0.3 seconds, so that clouds enabled together fall out of step.
 */
#include "home/screens/ostrel_map_cloud.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace ostrel {

static const engine::Registration<OstrelMapCloud> registration;

void OstrelMapCloud::Describe(engine::Schema<OstrelMapCloud>& schema) {
    schema.Field("speed", &OstrelMapCloud::speed);
    schema.Field("reverse", &OstrelMapCloud::reverse);
    schema.Field("showImmediate", &OstrelMapCloud::showImmediate);
}

void OstrelMapCloud::OnEnabled() {
    constexpr float LongestWait = 0.3f;

    auto* animator = Self().Get<engine::Animator>();
    animator->SetFloat("speed", reverse ? -speed : speed);
    animator->SetBool("immediate", showImmediate);
    // An immediate cloud is not hidden and only its pulse is delayed; the other kind stays hidden
    // until the wait is over.
    animator->SetBool("hide", !showImmediate);

    After(engine::DecorRng().Range(0.0f, LongestWait), [this, animator] {
        if (showImmediate) {
            animator->SetTrigger("pulse");
        } else {
            animator->SetBool("hide", false);
        }
    });
}

} // namespace ostrel
