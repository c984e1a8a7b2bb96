/*
 * Provides the fixture for tests of the sound service: a stage, a host on one of its nodes and the
 * SoundManager inside that host. The host answers the service's questions from plain fields that a
 * test sets, and passes each update on to it. The service's audio sources are looked for on the
 * host's own node, which is how the fixture can tell what is being heard.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/game_settings.h"
#include "support/stage.h"

#include <set>

namespace ostrel {

/// A host for the sound service whose answers a test sets.
class SoundHost : public engine::Component, public ISoundManagerHolder {
public:
    engine::Node& SoundNode() const override { return Self(); }
    GameSettings* SoundSettings() override { return &settings; }
    bool IsTitleActive() const override { return onTitle; }
    bool HasDungeon() const override { return inDungeon; }
    bool IsBattleActive() const override { return inBattle; }
    // The region is ignored, so one number holds for all of them.
    int NumCompleteRegionRuns(Region) const override { return completedRuns; }
    // True the first time a line is claimed and false from then on, as a set takes each value
    // once.
    bool ClaimNarratorLine(SFXEventBard line) override { return linesHeard.insert(line).second; }

    // Runs the routine on this component, so a delay passes as the stage is run.
    engine::SequenceHandle DelayedFunctionCall(engine::Sequence routine) override {
        return Start(std::move(routine));
    }

    SoundManager sound;
    GameSettings settings;
    bool onTitle = false;
    bool inDungeon = false;
    bool inBattle = false;
    int completedRuns = 0;
    std::set<SFXEventBard> linesHeard;

private:
    void OnUpdate() override { sound.Update(); }
};

/// The sound service with the game's own sounds loaded.
class SoundBench : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    // The service is given its host before the first step, because that step already calls its
    // Update.
    SoundBench() {
        sound.init(host);
        stage.Step();
    }

    /// The sources that play and are not muted, in the order in which they were made.
    std::vector<engine::AudioSource*> Sounding() const {
        std::vector<engine::AudioSource*> found;
        for (const auto& component : host.Self().Components()) {
            auto* source = dynamic_cast<engine::AudioSource*>(component.get());
            if (source != nullptr && source->IsPlaying() && !source->mute) {
                found.push_back(source);
            }
        }
        return found;
    }

    // Asset names of the clips in the order of Sounding, so expected lists depend on which source
    // was made first.
    Names Heard() const {
        Names names;
        for (const engine::AudioSource* source : Sounding()) {
            names.push_back(source->Clip()->AssetName());
        }
        return names;
    }

    // The order of these three matters: members are initialised as declared, the host is made in
    // the stage's world, and sound refers into the host.
    Stage stage;
    SoundHost& host = *stage.GetWorld().CreateNode("Host")->Add<SoundHost>();
    SoundManager& sound = host.sound;
};

} // namespace ostrel
