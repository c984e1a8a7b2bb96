/*
 * Registers a group's fields and finds out, by walking up the tree, whether a node's controls may
 * be used.
 */
#include "engine/render/canvas_group.h"

namespace engine {

static const Registration<CanvasGroup> registration;

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
    schema.Field("interactable", &CanvasGroup::interactable);
    schema.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    schema.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        const CanvasGroup* group = at->Get<CanvasGroup>();
        // The nearest enabled group that locks or ignores its parents decides; an open one passes
        // the question upward.
        if (group && group->IsEnabled() && (!group->interactable || group->ignoreParentGroups)) {
            return group->interactable;
        }
    }
    return true;
}

} // namespace engine
