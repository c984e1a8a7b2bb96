#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades, locks or lets the pointer through everything at and below its node, sprites in the world included.
class CanvasGroup : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    /// Whether no group at or above the node locks its controls.
    static bool AllowsInteraction(const Node& node);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// A group that blocks the pointer does so even when it is faded out.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    bool IgnoresParentGroups() const { return ignoreParentGroups; }

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine
