#pragma once

#include "engine/scene/component.h"

namespace ostrel {

enum class SwayType { Rotate, Horizontal, Vertical };

/// Rocks or bobs its node, a little further or less far with each swing.
class Sway : public engine::Component {
public:
    static void Describe(engine::Schema<Sway>& schema);

    /// Takes the present pose as the one to sway about.
    void init();
    void UpdateSway(float sin);
    void Reset();

private:
    void OnStart() override;
    void OnUpdate() override;

    float Wave() const;
    void Put(float value);

    /// Leaves it to other code to call `init` and `UpdateSway`.
    bool grouped = false;
    SwayType type = SwayType::Rotate;
    bool isLocal = true;
    float range = 1.0f;
    float speed = 1.0f;
    float mod_range = 0.4f;

    /// 0 for either way.
    int init_dir = 0;

    std::optional<float> rest;
    int dir = 1;
    float mod = 1.0f;
    float last_sin = 0.0f;
};

} // namespace ostrel
