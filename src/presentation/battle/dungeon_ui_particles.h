#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace ostrel {

/// A set of short bursts that a screen plays on a node of its own choice, straight in the UI.
class DungeonUIParticles : public engine::Component {
public:
    static void Describe(engine::Schema<DungeonUIParticles>& schema);

    /// Without a target it plays where it last did. The target is switched off again a second later.
    void Spawn(int index, engine::Node* newRenderTexture = nullptr);

    engine::Ref<engine::Node> renderTexture;

private:
    void OnStart() override;
    void Rest();

    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<engine::Node> visuals;
    engine::SequenceHandle disableParticlesSequence;
};

} // namespace ostrel
