#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Graphic;
} // namespace engine

namespace ostrel {

struct FadeOptions {
    float delay = 0.0f;

    /// Switches the node off once the fade has ended.
    bool disableOnComplete = false;
};

/// Fades its node's graphic or, with `canvas_group`, its whole group: once to a target, or to and fro.
class Fader : public engine::Component {
public:
    static void Describe(engine::Schema<Fader>& schema);

    float Alpha();
    void SetAlpha(float value);

    /// Switches the node on. Ignored while a fade to the same target is running.
    void FadeTo(float start, float target, float time, FadeOptions options = {});

    /// To `end` and, after `gap` seconds, back again; `fadeCallback` waits for the way back.
    void PingPong(float start, float end, float time, float gap);

    /// Fades by `perSecond` between the bounds; without `looping` it stops at the first that it reaches.
    void Begin(float from, bool looping, float perSecond);
    void End(float at);
    void Solid() { End(1.0f); }

    bool IsFading() const { return fade_active; }

    /// Taken and fired when a fade to a target ends.
    engine::Event<> fadeCallback;

private:
    void OnCreated() override { init(); }
    void OnUpdate() override;

    void init();
    void StepTargeted();
    void StepContinuous();
    void Stop();

    bool canvas_group = false;
    engine::Ref<engine::Node> fullAlphaChild;
    float min = 0.0f;
    float max = 1.0f;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Graphic> graphic;
    bool inited = false;

    float alpha = 1.0f;
    float start_alpha = 1.0f;
    float target_alpha = 1.0f;
    float dir = -1.0f;

    /// Seconds for a fade to a target, and opacity a second for a continuous one.
    float rate = 0.9f;
    double start_time = 0.0;
    bool fade_active = false;
    bool loop = true;
    bool targeting = false;
    bool pingpong = false;
    float pingpong_gap = 0.0f;
    bool disableOnComplete = false;
};

} // namespace ostrel
