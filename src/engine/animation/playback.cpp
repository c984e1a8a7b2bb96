/*
 * Plays an animator controller layer by layer: each cursor stands in one state, fires its due
 * cues, takes ready transitions, then moves on and writes the pose to the bound channels. Layers
 * share the parameters and channels and run in order, so a later layer writes over an earlier one.
 * Begin has to come before Step, which relies on the entry values that Enter records. Cues call
 * out to code that may reset this playback, so FireDueCues reports whether its caller may go on.
 */
#include "engine/animation/playback.h"

#include <cmath>

namespace engine {

namespace {

/// States of no length could otherwise hand on to each other for ever.
constexpr int MostTransitionsInAStep = 8;

/// Sums of sixtieths fall a little short of the times that they stand for.
constexpr float TimeSlack = 1e-4f;

} // namespace

// Channels and calls are bound in the controller's order, because tracks and cues refer to them by
// index.
Playback::Playback(const AnimatorController& controller, Component& owner)
    : controller(controller), owner(owner), cursors(controller.layers.size()) {
    for (const Channel& channel : controller.channels) {
        channels.emplace_back(channel, owner.Self());
    }
    for (const std::string& call : controller.calls) {
        calls.push_back(AuthoredCall::Bind(call, owner.Self(), true));
    }
    Reset();
}

// Puts parameters and states back without posing anything; the next Begin does that. The raised
// count tells a FireDueCues still on the stack that its cursor has been moved.
void Playback::Reset() {
    parameters.clear();
    for (const auto& parameter : controller.parameters) {
        parameters.push_back(parameter.initial);
    }

    for (std::size_t index = 0; index < cursors.size(); ++index) {
        cursors[index].layer = &controller.layers[index];
        cursors[index].state = &controller.layers[index].front();
    }

    begun = false;
    resting = false;
    ++resets;
}

void Playback::Begin() {
    if (std::exchange(begun, true)) {
        return;
    }

    for (Cursor& cursor : cursors) {
        Enter(cursor, cursor.layer->front());
    }
}

void Playback::Step() {
    // Resting is assumed first and withdrawn by a layer with work left. In this order a Wake from
    // a cue during the step is kept, where setting the flag at the end would lose it.
    if (std::exchange(resting, true)) {
        return;
    }

    for (Cursor& cursor : cursors) {
        if (!StepLayer(cursor)) {
            resting = false;
            return;
        }

        if (cursor.state->loops || cursor.played < cursor.state->length || ReadyTransition(cursor)) {
            resting = false;
        }
    }
}

// A loop counts as settled here once no transition is ready, although Step goes on playing it.
bool Playback::IsSettled() const {
    return std::ranges::all_of(cursors, [this](const Cursor& cursor) {
        return (cursor.state->loops || cursor.played >= cursor.state->length) && !ReadyTransition(cursor);
    });
}

bool Playback::StepLayer(Cursor& cursor) {
    for (int taken = 0; taken < MostTransitionsInAStep; ++taken) {
        // Due cues come before the search for a transition, since one that does not interrupt
        // waits for all of them.
        if (!FireDueCues(cursor)) {
            return false;
        }

        const Transition* transition = ReadyTransition(cursor);
        if (transition == nullptr) {
            break;
        }
        Take(cursor, *transition);
    }
    return Advance(cursor);
}

bool Playback::Advance(Cursor& cursor) {
    const State& state = *cursor.state;
    const float speed = SpeedOf(state);
    // When the speed changes sign, position and cue count are mirrored so that the pose stays put.
    // With a length of 2 and 0.5 played, 1.5 now counts as played; with 1 of 3 cues fired, 2 count
    // as fired and the first cue is next.
    if (cursor.backwards != (speed < 0.0f)) {
        cursor.backwards = !cursor.backwards;
        cursor.played = state.length - cursor.played;
        cursor.cuesFired = state.cues.size() - cursor.cuesFired;
    }

    // One step may pass the end of a short clip several times, so its time is spent in stretches
    // that stop at the end.
    for (float left = std::abs(speed) * StepSeconds; left > 0.0f;) {
        if (cursor.played >= state.length) {
            // A ready transition keeps a loop from starting again; StepLayer takes it in the next
            // step, and the rest of this one is dropped.
            if (!state.loops || ReadyTransition(cursor) != nullptr) {
                break;
            }

            cursor.played = 0.0f;
            cursor.cuesFired = 0;
            // Whole rounds can be skipped only where there are no cues; otherwise each round is
            // played so that its cues fire.
            left = state.cues.empty() ? std::fmod(left, state.length) : left;
        }

        const float stretch = std::min(left, state.length - cursor.played);
        left -= stretch;
        cursor.played += stretch;
        if (cursor.played + TimeSlack >= state.length) {
            cursor.played = state.length;
        }

        Pose(cursor);
        if (!FireDueCues(cursor)) {
            return false;
        }
    }
    return true;
}

bool Playback::FireDueCues(Cursor& cursor) {
    const State& state = *cursor.state;
    const int resetsBefore = resets;

    while (owner.IsLive() && resets == resetsBefore) {
        if (cursor.cuesFired == state.cues.size()) {
            return true;
        }

        const auto& cue =
            state.cues[cursor.backwards ? state.cues.size() - 1 - cursor.cuesFired : cursor.cuesFired];
        // Played backwards, a cue at 0.5 in a clip of 2 seconds is due once 1.5 have been played.
        if ((cursor.backwards ? state.length - cue.time : cue.time) > cursor.played + TimeSlack) {
            return true;
        }

        // Counted before the call, so that a cue that comes back to this playback counts as fired
        // already, and a restart inside the call is not overwritten.
        ++cursor.cuesFired;
        calls[cue.call].Invoke();
    }
    return false;
}

const Playback::Transition* Playback::ReadyTransition(const Cursor& cursor) const {
    const State& state = *cursor.state;
    const auto holds = [this](const AnimatorController::Condition& condition) {
        const float value = parameters[condition.parameter];
        return condition.above ? value > condition.threshold : value < condition.threshold;
    };

    // The first transition in the list that qualifies wins. Unless it interrupts, it waits until
    // all cues have fired, and one that leads back to the same state needs mayRestart.
    for (const Transition& transition : state.transitions) {
        const bool inTime = (transition.interrupts || cursor.cuesFired == state.cues.size()) &&
                            (!transition.waitsForEnd || cursor.played >= state.length);
        const bool leadsOn = transition.mayRestart || &(*cursor.layer)[transition.target] != &state;
        if (inTime && leadsOn && std::ranges::all_of(transition.conditions, holds)) {
            return &transition;
        }
    }
    return nullptr;
}

void Playback::Take(Cursor& cursor, const Transition& transition) {
    // A trigger is spent by the transition that asked for it; other parameters keep their values.
    for (const auto& condition : transition.conditions) {
        if (controller.parameters[condition.parameter].kind == AnimatorController::Parameter::Kind::Trigger) {
            parameters[condition.parameter] = 0.0f;
        }
    }

    // What the next state does not take over must not be left half way.
    const State& left = *cursor.state;
    const State& next = (*cursor.layer)[transition.target];
    // Once played has reached the length, these tracks already stand at their end.
    for (std::size_t index = 0; index < left.tracks.size() && cursor.played < left.length; ++index) {
        if (std::ranges::count(next.tracks, left.tracks[index].channel, &Track::channel) == 0) {
            PoseTrack(cursor, index, left.length);
        }
    }

    Enter(cursor, next);
}

void Playback::Enter(Cursor& cursor, const State& state) {
    cursor.state = &state;
    cursor.played = 0.0f;
    cursor.backwards = SpeedOf(state) < 0.0f;
    cursor.cuesFired = 0;

    // Read before Pose overwrites the channels. Those without numbers get an empty entry, which
    // keeps the indices equal to those of the tracks.
    cursor.entryValues.clear();
    for (const Track& track : state.tracks) {
        const bool holdsNumbers = controller.channels[track.channel].HoldsNumbers();
        cursor.entryValues.push_back(holdsNumbers ? channels[track.channel].Get() : Vec4{});
    }
    Pose(cursor);
}

float Playback::SpeedOf(const State& state) const {
    return state.speedParameter ? parameters[*state.speedParameter] : state.speed;
}

void Playback::Pose(const Cursor& cursor) const {
    for (std::size_t index = 0; index < cursor.state->tracks.size(); ++index) {
        PoseTrack(cursor, index, cursor.played);
    }
}

void Playback::PoseTrack(const Cursor& cursor, std::size_t index, float played) const {
    using Key = AnimatorController::Key;

    const State& state = *cursor.state;
    const std::vector<Key>& keys = state.tracks[index].keys;
    const BoundChannel& channel = channels[state.tracks[index].channel];
    // A negative speed or a reversed state turns the clip round, and both together cancel out:
    // with 0.5 of 2 seconds played, one alone gives 1.5 and both give 0.5.
    const float time = cursor.backwards != state.reversed ? state.length - played : played;

    // Next is the first key after the time, and last is the one at or before it. The track must
    // have at least one key, both for front() and for last to be set when next is the end.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key* last = next != keys.begin() ? &*std::prev(next) : nullptr;
    if (keys.front().value) {
        if (last != nullptr) {
            channel.Assign(last->value.get());
        }
        return;
    }

    if (next == keys.end()) {
        channel.Set(last->numbers);
        return;
    }

    const float since = last != nullptr ? last->time : 0.0f;
    // Before the first key, the blend starts from what the channel held on entry: from 4 towards 8
    // at second 1, a linear ease gives 6 at 0.5.
    const Vec4 from = last != nullptr ? last->numbers : cursor.entryValues[index];
    channel.Set(from + (next->numbers - from) * Eased(next->ease, (time - since) / (next->time - since)));
}

} // namespace engine
