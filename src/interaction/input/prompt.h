#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class LayoutGroup;
} // namespace engine

namespace ostrel {

struct QorvString;

/// The hint bar, which slides in from the left. Its pivot is its right edge, and its parent's lies on the
/// screen's left edge.
class Prompt : public engine::Component {
public:
    static void Describe(engine::Schema<Prompt>& schema);

    /// Shows the hint with glyphs for "{SUBMIT}" and its kin, and the name for "{TARGET}". Null empties the
    /// bar.
    void SetText(const QorvString* message, const std::optional<std::string>& targetName, bool animate);

    /// Its y is where the bar will be shown next.
    void SetOffset(engine::Vec2 value) { offset = value; }

    void Hide();
    void stopShow() { showSequence.Stop(); }

    /// From its arrival until a hide has finished.
    bool IsShowing() const { return showing; }

    /// Out of sight, where it is, while the player reads something opened over the hint; it slides as
    /// before meanwhile.
    void SetGivingWay(bool value);
    bool IsGivingWay() const { return givingWay; }

    /// Fired and cleared when a hide has finished.
    engine::Event<> HideCompleteCallback;
    void RemoveHideCompleteDelegates() { HideCompleteCallback.Clear(); }

private:
    void KeepClearOfNotch();
    engine::Sequence SlideIn(bool animate);
    engine::Sequence SlideOut();

    engine::Ref<engine::Label> text;
    engine::Ref<engine::LayoutGroup> layout;
    engine::Vec3 offscreen{};

    engine::Vec2 offset{};
    bool showing = false;
    bool givingWay = false;
    engine::SequenceHandle showSequence;
    engine::SequenceHandle hideSequence;
};

} // namespace ostrel
