#pragma once

#include "engine/animation/channel.h"
#include "engine/animation/ease.h"

namespace engine {

/// The states, clips and transitions that animators play. docs/engine.md shows how one is written.
class AnimatorController : public Record {
public:
    static void Describe(Schema<AnimatorController>& schema) { schema.ReadWith(&AnimatorController::Read); }

    struct Parameter {
        enum class Kind { Bool, Float, Trigger };

        std::string name;
        Kind kind = Kind::Bool;
        float initial = 0.0f;
    };

    struct Key {
        float time = 0.0f;

        /// Of the stretch that leads to this key.
        Ease ease = Ease::Linear;
        Vec4 numbers{};

        /// In place of the numbers, for a channel that holds none.
        std::shared_ptr<void> value;
    };

    struct Track {
        int channel = 0;
        std::vector<Key> keys;
    };

    struct Cue {
        float time = 0.0f;

        /// An index into `calls`.
        int call = 0;
    };

    struct Condition {
        int parameter = 0;
        bool above = true;
        float threshold = 0.5f;
    };

    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        bool interrupts = false;
        bool waitsForEnd = false;

        /// An `any` transition leads back into the present state only on a trigger.
        bool mayRestart = true;
    };

    struct State {
        std::string name;
        float length = 0.0f;
        bool loops = false;
        bool reversed = false;
        float speed = 1.0f;
        std::optional<int> speedParameter;
        std::vector<Track> tracks;
        std::vector<Cue> cues;
        std::vector<Transition> transitions;
    };

    using Layer = std::vector<State>;

    std::optional<int> FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Channel> channels;
    std::vector<std::string> calls;

private:
    void Read(const DataReader& reader);
    Layer ReadLayer(const DataReader& reader);
    State ReadState(const DataReader& reader, const DataReader& states);
    std::vector<Track> ReadTracks(const DataReader& state);
    std::vector<Transition> ReadTransitions(const DataReader& reader, const DataReader& states) const;
    Condition ReadCondition(const DataReader& reader) const;
    int ParameterIndex(std::string_view name, const DataReader& reader) const;
};

} // namespace engine
