#pragma once

#include "engine/scene/component.h"

namespace engine {

class AnimatorController;
class Playback;

/// Plays a controller on its node and those below. Its events fire only from the animators' own step.
/// Switching the node off puts states and parameters back, unless `keepState` is set; what is set on it while
/// it is off counts once it is on again.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    // A parameter that the controller does not declare is logged as an error.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0.0f; }
    float GetFloat(std::string_view name);
    bool HasParameter(std::string_view name) const;

    const std::string& StateName(int layer = 0);

    /// Whether some state calls this operation.
    bool Raises(std::string_view operationName) const;

    /// Whether nothing more will happen until a parameter changes; a loop counts as nothing.
    bool IsSettled() const;

private:
    friend class Animators;

    void OnEnabled() override;
    void OnDisabled() override;

    void Check();
    Playback& Playing();
    float* FindParameter(std::string_view name);
    void TurnOn(const std::string& name) { SetBool(name, true); }
    void TurnOff(const std::string& name) { SetBool(name, false); }

    std::shared_ptr<const AnimatorController> controller;
    bool keepState = false;

    std::unique_ptr<Playback> playback;
    bool listed = false;
};

/// Steps the live animators in the order in which they were switched on.
class Animators {
public:
    void Add(Animator& animator);
    void Step();
    bool AreSettled() const;

private:
    std::vector<Ref<Animator>> animators;
};

} // namespace engine
