#pragma once

#include "engine/scene/component.h"
#include "interaction/tutorial/tutorial_step.h"

namespace engine {
class Label;
}

namespace ostrel {

/// How far to move a box, in screen pixels, so that it lies `margin` inside the screen; one too big for the
/// screen is centred on it.
engine::Vec2 PushOnScreen(const engine::Rect& box, engine::Vec2 screen, float margin);

/// The tutorial's speech bubble: a panel of text and an arrow that points at the bubble's origin. It grows
/// in after a delay and shrinks away when its step is done.
class TutorialPrompt : public engine::Component {
public:
    static void Describe(engine::Schema<TutorialPrompt>& schema);

    /// Shows `text` with the panel and the arrow on the `anchor` side of the origin.
    void SetPrompt(PromptAnchor anchor, const std::string& text, engine::Vec2 size, float delay);

    /// Puts other words in the bubble where it stands, as it is: in another language, say.
    void Rewrite(const std::string& text);

    /// Locks input and shrinks the bubble; `HideComplete` fires once it is gone.
    void Hide();

    /// Fired and cleared when a hide has finished.
    engine::Event<> HideComplete;
    void RemoveHideCompleteDelegates() { HideComplete.Clear(); }
    void stopShow();

    /// Keeps the origin on the target, moved by `shift`, while the target moves (a card that slides into
    /// place, a room as the map scrolls). Null, without `again`, stops following. `again`, where given, is
    /// asked for the target anew at each step; while it finds none, or one switched off, the target is away.
    void Follow(engine::Node* target, engine::Vec2 shift, std::function<engine::Node*()> again = {});

    /// From the moment it has fully grown until a hide begins, while it is on show.
    bool IsShown() const { return shown && !IsAway(); }

    /// While it waits for its delay or grows in: not yet read.
    bool IsGrowing() const { return show_coro.IsRunning(); }

    /// Out of sight while the player reads something opened over the lesson, and while what it points at has
    /// gone with its page or off the screen; its step still waits, and it is back as it was once they are.
    void SetGivingWay(bool value) { givingWay = value; }
    bool IsAway() const { return givingWay || targetAway; }
    engine::Node& Panel() const { return *panel; }
    std::string Text() const;

private:
    void OnLateUpdate() override;

    /// Slides the panel along its side of the arrow until the whole of it is on the screen.
    void KeepPanelOnScreen();
    bool IsTargetAway() const;
    void ShowOrHide();
    engine::Sequence ShowAfter(float delay);
    engine::Sequence Shrink();

    engine::Ref<engine::Node> arrow;
    engine::Ref<engine::Node> panel;
    engine::Ref<engine::Node> arrowPositions;
    engine::Ref<engine::Node> panelPositions;
    engine::Ref<engine::Label> text;
    engine::SequenceHandle show_coro;
    engine::Ref<engine::Node> followed;
    engine::Vec2 followShift{};
    std::function<engine::Node*()> findAgain;
    bool following = false;
    bool shown = false;
    bool givingWay = false;
    bool targetAway = false;
};

} // namespace ostrel
