#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace ostrel {

/// The credits, which roll for as long as their music plays.
class Credits : public engine::Component {
public:
    static void Describe(engine::Schema<Credits>& schema);

    /// From the options, or else as the end of the game. Ignored while it is showing.
    void Show(bool fromOptions);
    void Hide();
    void OnHidden();

    /// How far the list has rolled, from 0 to 1.
    float Rolled() const { return timer / scrollDuration; }

    /// Fired and cleared once it has gone.
    engine::Event<> onHiddenCallback;

private:
    static constexpr float DefaultScrollSeconds = 5.0f;

    void OnUpdate() override;

    void BeginScrolling();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Node> list;
    engine::Ref<engine::Node> header_options;
    engine::Ref<engine::Node> header_theEnd;
    engine::Ref<engine::Node> startPos_options;
    engine::Ref<engine::Node> startPos_theEnd;
    engine::Ref<engine::Node> targetPos;
    float startDelay = 2.0f;
    float endDelay = 0.5f;

    engine::Vec3 startPos{};
    float timer = 0.0f;
    float scrollDuration = DefaultScrollSeconds;
    bool scrolling = false;
};

} // namespace ostrel
