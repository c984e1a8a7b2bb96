/*
 * Reads an animator controller from its data into flat lists that refer to each other by index.
 * Parameters come first, because speeds and conditions look them up while the layers are read.
 * Each layer then reads its states, and each state its tracks, events and transitions; channels
 * and calls go into lists that the whole controller shares. Unknown keys, states and parameters
 * are reported through Fail on the entry that holds them.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/strings.h"

namespace engine {

static const Registration<AnimatorController> registration;

namespace {

using Key = AnimatorController::Key;
using Parameter = AnimatorController::Parameter;

// Turns a misspelt key into an error where it would otherwise be ignored.
void AllowOnly(const DataReader& reader, std::initializer_list<std::string_view> keys) {
    for (const DataReader& member : reader.Members()) {
        if (std::ranges::find(keys, member.Key()) == keys.end()) {
            member.Fail("not something that an animator knows here");
        }
    }
}

// The fallback replaces a missing key only; a key that is present must convert to T, the type of
// the fallback.
template <class T>
T ValueOr(const DataReader& reader, std::string_view key, T fallback) {
    const auto member = reader.Find(key);
    return member ? member->As<T>() : fallback;
}

// Equal values share an index: adding "a", "b", "a" gives 0, 1, 0. The list only grows at its end,
// so indexes given out earlier stay valid.
template <class T>
int IndexIn(std::vector<T>& list, const T& value) {
    const auto index = std::ranges::find(list, value) - list.begin();
    if (index == std::ssize(list)) {
        list.push_back(value);
    }
    return static_cast<int>(index);
}

float TimeOf(const DataReader& member) {
    const std::optional<float> time = ParseFloat(member.Key());
    if (!time || *time < 0.0f) {
        member.Fail("expected a time as the key");
    }
    return *time;
}

int StateIndex(const DataReader& name, const DataReader& states) {
    const Json* state = states.Value().Find(name.String());
    if (state == nullptr) {
        name.Fail("no such state");
    }
    // The state's position among the members of `states`. ReadLayer adds one state per member in
    // the same order, so this index fits the finished layer, and a transition can name a state
    // that hasn't been read yet.
    return static_cast<int>(state - states.Value().items.data());
}

// The kind follows from the initial value: "trigger" makes a trigger that starts at 0, 2 a float
// that starts at 2, and true a bool stored as 1.
Parameter ReadParameter(const DataReader& reader) {
    if (reader.IsString() && reader.String() == "trigger") {
        return {reader.Key(), Parameter::Kind::Trigger};
    }
    if (reader.IsNumber()) {
        return {reader.Key(), Parameter::Kind::Float, reader.Float()};
    }
    return {reader.Key(), Parameter::Kind::Bool, reader.Bool() ? 1.0f : 0.0f};
}

Key ReadKey(const Channel& channel, const DataReader& reader, float time, Ease ease) {
    // Such values can't be blended, so the key always steps, whatever ease was asked for.
    if (!channel.HoldsNumbers()) {
        Key key{.time = time, .ease = Ease::Step, .value = channel.fieldOps->make()};
        channel.fieldOps->read(key.value.get(), reader);
        return key;
    }

    if (reader.IsList()) {
        // A value paired with an ease name overrides the track's ease for this key. The second
        // item must be a string, so a plain list of two numbers isn't taken for such a pair.
        if (const auto pair = reader.Items(); pair.size() == 2 && pair[1].IsString()) {
            return {time, pair[1].As<Ease>(), channel.ReadNumbers(pair[0])};
        }
    }
    return {time, channel.kind == Channel::Kind::Active ? Ease::Step : ease, channel.ReadNumbers(reader)};
}

std::vector<Key> ReadKeys(const Channel& channel, const DataReader& reader, Ease ease) {
    // A bare value is short for a track with one key at time 0.
    if (!reader.IsObject()) {
        return {ReadKey(channel, reader, 0.0f, ease)};
    }

    std::vector<Key> keys;
    for (const DataReader& member : reader.Members()) {
        keys.push_back(ReadKey(channel, member, TimeOf(member), ease));
    }
    if (keys.empty()) {
        reader.Fail("a track needs a key");
    }

    // Keys may be written in any order, but ReadState takes the last one's time as the track's
    // end. Keys with equal times keep their written order.
    std::ranges::stable_sort(keys, {}, &Key::time);
    return keys;
}

} // namespace

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() ? std::optional<int>(found - parameters.begin()) : std::nullopt;
}

void AnimatorController::Read(const DataReader& reader) {
    if (const auto declared = reader.Find("parameters")) {
        std::ranges::transform(declared->Members(), std::back_inserter(parameters), ReadParameter);
    }

    // Without "layers" the controller itself is read as its only layer. The two forms don't mix:
    // "states" beside "layers" is rejected below.
    const auto list = reader.Find("layers");
    if (!list) {
        AllowOnly(reader, {"type", "parameters", "states", "any"});
        layers.push_back(ReadLayer(reader));
        return;
    }

    AllowOnly(reader, {"type", "parameters", "layers"});
    for (const DataReader& layer : list->Items()) {
        AllowOnly(layer, {"states", "any"});
        layers.push_back(ReadLayer(layer));
    }
}

AnimatorController::Layer AnimatorController::ReadLayer(const DataReader& reader) {
    const DataReader states = reader.Member("states");

    std::vector<Transition> fromAnywhere;
    if (const auto any = reader.Find("any")) {
        fromAnywhere = ReadTransitions(*any, states);
    }
    // A bool or float condition can stay true step after step and would restart its own target
    // each time, so only transitions with a trigger among their conditions may do that.
    for (Transition& transition : fromAnywhere) {
        transition.mayRestart = std::ranges::any_of(transition.conditions, [&](const Condition& condition) {
            return parameters[condition.parameter].kind == Parameter::Kind::Trigger;
        });
    }

    Layer layer;
    for (const DataReader& member : states.Members()) {
        State& state = layer.emplace_back(ReadState(member, states));
        // Every state gets its own copy of the "any" transitions, placed ahead of those it
        // declares itself.
        state.transitions.insert(state.transitions.begin(), fromAnywhere.begin(), fromAnywhere.end());
    }
    if (layer.empty()) {
        states.Fail("a layer needs a state");
    }
    return layer;
}

AnimatorController::State AnimatorController::ReadState(const DataReader& reader, const DataReader& states) {
    State state{.name = reader.Key()};
    // A null state is a valid one: no tracks, no events, no transitions and length 0.
    if (reader.IsNull()) {
        return state;
    }

    AllowOnly(reader, {"speed", "length", "loop", "ease", "like", "reverse", "tracks", "events", "next"});
    state.length = ValueOr(reader, "length", 0.0f);
    state.loops = ValueOr(reader, "loop", false);
    state.reversed = ValueOr(reader, "reverse", false);

    // A string names the parameter that supplies the speed, and `speed` then keeps its default of
    // 1.
    if (const auto speed = reader.Find("speed"); speed && speed->IsString()) {
        state.speedParameter = ParameterIndex(speed->String(), *speed);
    } else {
        state.speed = ValueOr(reader, "speed", 1.0f);
    }

    // Borrows only the other state's tracks, with that state's ease, and not its length, events or
    // transitions. They are read afresh from the data, so the other state may come later, but a
    // "like" of its own isn't followed. This state's own tracks are added behind them.
    if (const auto like = reader.Find("like")) {
        state.tracks = ReadTracks(states.Members()[StateIndex(*like, states)]);
    }
    std::ranges::move(ReadTracks(reader), std::back_inserter(state.tracks));
    for (const Track& track : state.tracks) {
        // The written length is a minimum: 1 with a last key at 1.5 becomes 1.5, while 2 stays 2.
        // ReadKeys never returns an empty list, so back() has a key to read.
        state.length = std::max(state.length, track.keys.back().time);
    }

    if (const auto events = reader.Find("events")) {
        for (const DataReader& member : events->Members()) {
            for (const std::string& call : member.As<std::vector<std::string>>()) {
                state.cues.push_back({TimeOf(member), IndexIn(calls, call)});
            }
            // An event after the last key lengthens the state so that its time lies within it.
            state.length = std::max(state.length, TimeOf(member));
        }
        // Calls that share a time keep the order in which they were written.
        std::ranges::stable_sort(state.cues, {}, &Cue::time);
    }

    // Tested only now, since tracks and events may have supplied the length.
    if (state.loops && state.length <= 0.0f) {
        reader.Fail("a state that loops needs a length");
    }
    if (const auto next = reader.Find("next")) {
        state.transitions = ReadTransitions(*next, states);
    }
    return state;
}

std::vector<AnimatorController::Track> AnimatorController::ReadTracks(const DataReader& state) {
    const auto nodes = state.Find("tracks");
    if (!nodes) {
        return {};
    }

    std::vector<Track> tracks;
    // Applies to each key of the state that doesn't bring its own ease.
    const Ease ease = ValueOr(state, "ease", Ease::Linear);
    for (const DataReader& node : nodes->Members()) {
        for (const DataReader& property : node.Members()) {
            const Channel channel = Channel::Read(node.Key(), property);
            tracks.push_back({IndexIn(channels, channel), ReadKeys(channel, property, ease)});
        }
    }
    return tracks;
}

std::vector<AnimatorController::Transition>
AnimatorController::ReadTransitions(const DataReader& reader, const DataReader& states) const {
    std::vector<Transition> transitions;
    for (const DataReader& entry : reader.OneOrMore()) {
        // A bare name means: go there once this state has ended, without conditions.
        if (entry.IsString()) {
            transitions.push_back({.target = StateIndex(entry, states), .waitsForEnd = true});
            continue;
        }

        AllowOnly(entry, {"to", "when", "interrupt", "atEnd"});
        Transition& transition = transitions.emplace_back();
        transition.target = StateIndex(entry.Member("to"), states);
        transition.interrupts = ValueOr(entry, "interrupt", false);

        const auto when = entry.Find("when");
        // The default depends on "when": {"to": "idle"} waits for the end, and with a "when" it
        // doesn't. Setting "atEnd" to true beside "when" asks for both.
        transition.waitsForEnd = ValueOr(entry, "atEnd", !when);
        for (const DataReader& condition : when ? when->OneOrMore() : std::vector<DataReader>()) {
            transition.conditions.push_back(ReadCondition(condition));
        }
    }
    return transitions;
}

AnimatorController::Condition AnimatorController::ReadCondition(const DataReader& reader) const {
    const std::string_view text = reader.String();

    const auto comparison = text.find_first_of("<>");
    if (comparison == text.npos) {
        const bool negated = text.starts_with('!');
        // Bools and triggers are stored as 0 or 1, and the default threshold of 0.5 separates
        // them: "open" needs a value above it, "!open" one that isn't.
        return {.parameter = ParameterIndex(text.substr(negated ? 1 : 0), reader), .above = !negated};
    }

    const std::optional<float> threshold = ParseFloat(text.substr(comparison + 1));
    if (!threshold) {
        reader.Fail("expected a number to compare with");
    }
    // "speed > 2" becomes the index of speed, above = true and threshold 2; with "<" only `above`
    // changes.
    return {ParameterIndex(Trim(text.substr(0, comparison)), reader), text[comparison] == '>', *threshold};
}

// Unlike FindParameter, treats an unknown name as an error, reported at the entry that uses it.
int AnimatorController::ParameterIndex(std::string_view name, const DataReader& reader) const {
    const std::optional<int> index = FindParameter(name);
    if (!index) {
        reader.Fail("no such parameter");
    }
    return *index;
}

} // namespace engine
