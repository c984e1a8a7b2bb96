/*
 * Ties a component to the playback of its controller and steps all such playbacks from one list.
 * The playback is made on first need by Playing(), either when the animator is enabled or when a
 * parameter is touched before that. Setting a parameter only stores the value and wakes the
 * playback; Animators::Step moves it on.
 */
#include "engine/animation/animator.h"

#include "engine/animation/playback.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace engine {

static const Registration<Animator> registration;

void Animator::Describe(Schema<Animator>& schema) {
    schema.Required("controller", &Animator::controller);
    schema.Field("keepState", &Animator::keepState);
    schema.Shorthand("controller");
    schema.Operation("SetTrigger", &Animator::TurnOn);
    schema.Operation("TurnOn", &Animator::TurnOn);
    schema.Operation("TurnOff", &Animator::TurnOff);
    schema.AfterRead(&Animator::Check);
}

// Constructor and destructor are defined here because the unique_ptr needs the complete Playback,
// which the header only declares.
Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::SetFloat(std::string_view name, float value) {
    // An unchanged value doesn't wake the playback. FindParameter has gone through Playing(), so
    // `playback` exists by the time of the call to Wake.
    if (float* parameter = FindParameter(name); parameter != nullptr && *parameter != value) {
        *parameter = value;
        playback->Wake();
    }
}

float Animator::GetFloat(std::string_view name) {
    const float* parameter = FindParameter(name);
    return parameter != nullptr ? *parameter : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller->FindParameter(name).has_value();
}

const std::string& Animator::StateName(int layer) {
    return Playing().StateName(layer);
}

bool Animator::Raises(std::string_view operationName) const {
    return std::ranges::any_of(controller->calls, [&](const std::string& call) {
        return AuthoredCall::Bind(call, Self(), true).OperationName() == operationName;
    });
}

bool Animator::IsSettled() const {
    return !IsLive() || playback->IsSettled();
}

void Animator::OnEnabled() {
    Engine::Current().GetAnimators().Add(*this);
    Playing().Begin();
}

void Animator::OnDisabled() {
    // If the node is still active, only the component was switched off, and the state is kept.
    if (!keepState && !Self().IsActive()) {
        playback->Reset();
    }
}

void Animator::Check() {
    // Built for its binding alone and dropped at once; the one that runs comes later from
    // Playing().
    const Playback bindsOrThrows(*controller, *this);

    for (const auto& component : Self().Components()) {
        for (const std::string& awaited : component->Type().awaitedEvents) {
            if (!Raises(awaited)) {
                throw Error("{} waits for {}, which no state raises", component->Type().name, awaited);
            }
        }
    }
}

Playback& Animator::Playing() {
    if (!playback) {
        playback = std::make_unique<Playback>(*controller, *this);
    }
    return *playback;
}

float* Animator::FindParameter(std::string_view name) {
    const std::optional<int> index = controller->FindParameter(name);
    if (!index) {
        LogError("The animator of {} has no parameter \"{}\"", Self().Path(), name);
        return nullptr;
    }
    return &Playing().Parameter(*index);
}

void Animators::Add(Animator& animator) {
    // `listed` keeps an animator from entering twice: one that goes off and on between two steps
    // keeps its old place.
    if (!std::exchange(animator.listed, true)) {
        animators.emplace_back(&animator);
    }
}

void Animators::Step() {
    // NOLINTNEXTLINE(modernize-loop-convert): a step may start other animators, which grows the list.
    for (std::size_t index = 0; index < animators.size(); ++index) {
        // Holds the animator itself, not a reference into the list, which may move its elements
        // when it grows. Animators added during the pass are reached in the same pass.
        if (Animator* animator = animators[index]; animator != nullptr && animator->IsLive()) {
            animator->playback->Step();
        }
    }

    // Waits until the loop is over, so that indexes don't shift under it. Clearing `listed` lets a
    // later Add list the animator again.
    std::erase_if(animators, [](Animator* animator) {
        if (animator != nullptr) {
            animator->listed = animator->IsLive();
        }
        return animator == nullptr || !animator->listed;
    });
}

bool Animators::AreSettled() const {
    return std::ranges::all_of(
        animators, [](const Animator* animator) { return animator == nullptr || animator->IsSettled(); });
}

} // namespace engine
