#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/authored_event.h"

namespace engine {

/// Where one animator stands in its controller.
class Playback {
public:
    /// Finds every track's node and every event's operation, or throws `Error`.
    Playback(const AnimatorController& controller, Component& owner);

    /// Shows the first states' opening poses, unless it has begun already.
    void Begin();
    void Step();
    void Reset();

    float& Parameter(int index) { return parameters[index]; }
    void Wake() { resting = false; }

    const std::string& StateName(int layer) const { return cursors.at(layer).state->name; }
    bool IsSettled() const;

private:
    using State = AnimatorController::State;
    using Track = AnimatorController::Track;
    using Transition = AnimatorController::Transition;

    struct Cursor {
        const AnimatorController::Layer* layer = nullptr;
        const State* state = nullptr;

        /// Seconds of the clip played so far, in whichever direction.
        float played = 0.0f;
        bool backwards = false;
        std::size_t cuesFired = 0;

        /// What each track's channel held when the state was entered.
        std::vector<Vec4> entryValues;
    };

    /// These three are false when an event has switched the animator off.
    bool StepLayer(Cursor& cursor);
    bool Advance(Cursor& cursor);
    bool FireDueCues(Cursor& cursor);

    const Transition* ReadyTransition(const Cursor& cursor) const;
    void Take(Cursor& cursor, const Transition& transition);
    void Enter(Cursor& cursor, const State& state);
    float SpeedOf(const State& state) const;
    void Pose(const Cursor& cursor) const;
    void PoseTrack(const Cursor& cursor, std::size_t index, float played) const;

    const AnimatorController& controller;
    Component& owner;
    std::vector<BoundChannel> channels;
    std::vector<AuthoredCall> calls;

    std::vector<float> parameters;
    std::vector<Cursor> cursors;
    bool begun = false;
    bool resting = false;
    int resets = 0;
};

} // namespace engine
