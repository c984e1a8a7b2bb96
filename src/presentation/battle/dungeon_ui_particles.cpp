/*
 * Plays a chosen particle burst on a target node and switches the target and the visuals off when
 * a timer runs out.
 */
#include "presentation/battle/dungeon_ui_particles.h"

#include "engine/render/particle_system.h"

namespace ostrel {

namespace {

const engine::Registration<DungeonUIParticles> registration;

constexpr float BurstSeconds = 1.0f;

} // namespace

void DungeonUIParticles::Describe(engine::Schema<DungeonUIParticles>& schema) {
    schema.Required("particles", &DungeonUIParticles::particles);
    schema.Required("visuals", &DungeonUIParticles::visuals);
    schema.Field("renderTexture", &DungeonUIParticles::renderTexture);
}

void DungeonUIParticles::OnStart() {
    // A Spawn that came before the start keeps its visuals on.
    visuals->SetActive(disableParticlesSequence.IsRunning());
}

void DungeonUIParticles::Spawn(int index, engine::Node* newRenderTexture) {
    if (newRenderTexture != nullptr) {
        renderTexture = newRenderTexture;
    }
    if (!renderTexture) {
        return;
    }

    renderTexture->SetActive(true);
    visuals->SetActive(true);
    // The old timer would cut a new burst short: with bursts at 0 and 0.6 seconds, Rest runs at
    // 1.6 and not at 1.
    disableParticlesSequence.Stop();
    disableParticlesSequence = After(BurstSeconds, {this, &DungeonUIParticles::Rest});

    particles.at(index)->PlayOn(*renderTexture);
}

void DungeonUIParticles::Rest() {
    if (renderTexture) {
        renderTexture->SetActive(false);
    }
    visuals->SetActive(false);
}

} // namespace ostrel
