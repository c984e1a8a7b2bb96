#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listeners.h"

namespace engine {

class Graphic;

/// The base of every control: it can be switched off, and shows when it is hovered or pressed.
/// An override of any notification calls this class's to keep that look.
class Selectable : public Component, public HoverListener, public PressListener, public SelectListener {
public:
    static void Describe(Schema<Selectable>& schema);

    /// False too inside a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    bool IsSelected() const;
    void Select();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool CanBeSelected() const override { return IsInteractable(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    struct Look {
        Color tint;
        float scale = 1.0f;

        bool operator==(const Look&) const = default;
    };

    Look WantedLook() const;
    void Show(const Look& look);

    bool interactable = true;

    /// The tint multiplies these graphics' own colours.
    std::vector<Ref<Graphic>> tinted;
    Color hoverTint{0.96f, 0.94f, 0.9f};
    Color pressedTint{0.82f, 0.8f, 0.76f};
    Color disabledTint{0.8f, 0.8f, 0.8f, 0.55f};

    /// The node that grows and shrinks. Its scale belongs to this component.
    Ref<Node> face;
    float hoverScale = 1.03f;
    float pressedScale = 0.96f;

    bool hovered = false;
    bool held = false;
    Look shown;
};

} // namespace engine
