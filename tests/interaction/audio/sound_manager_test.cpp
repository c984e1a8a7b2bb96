/*
 * Checks how sound effects and volumes behave: the pool of sources, the narrator, suppression,
 * delays, fades, mutes and the level that is actually heard. Effects go through SoundManager's
 * static calls, while volumes and sources are handled on the fixture's own instance. Timed effects
 * show up once the stage has run, so the lengths of those runs are part of what is tested.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/core/random.h"
#include "interaction/audio/sfx_event.h"
#include "interaction/audio/sound_bench.h"
#include "support/ear.h"

namespace ostrel {
namespace {

using Sounds = SoundBench;

// Uses no fixture, so no service has been set up. The static calls must then return false or do
// nothing.
TEST(SoundService, IsHarmlessWhenThereIsNone) {
    EXPECT_FALSE(SoundManager::TriggerSFXEvent(SFXContext::Battle, SFXEventBattle::Clash));
    EXPECT_FALSE(SoundManager::TriggerSFXEvent(SFXEventBard::NewOstrel));
    SoundManager::TriggerSFXEventDelayed(SFXEventQuest::PopUp, 1.0f);
    SoundManager::SurpressSFX(true);
    SoundManager::StopSFX("bell");
}

TEST_F(Sounds, ThePoolGrowsOnlyWhenEverySourceIsBusyOrLocked) {
    const auto& pool = sound.getAudioSourceList(MixerName::SFX);
    EXPECT_TRUE(SoundManager::TriggerSFXEvent(SFXEventGeneral::pop1));
    EXPECT_TRUE(SoundManager::TriggerSFXEvent(SFXEventTreasures::Bling));
    EXPECT_EQ(Heard(), (Names{"pop1", "Bling"}));
    EXPECT_EQ(pool[1]->group->path, "Master/Effects/SFX");

    // Long enough for both sounds to end, which leaves two idle sources to choose from.
    stage.RunFor(3.0f);
    sound.LockSource(*pool[0]);
    // Locks do not add up: after two of them, the single unlock below frees the source again.
    sound.LockSource(*pool[0]);
    EXPECT_EQ(sound.getAudioSource(MixerName::SFX), pool[1]);

    sound.UnlockSource(*pool[0]);
    EXPECT_EQ(sound.getAudioSource(MixerName::SFX), pool[0]);
    EXPECT_EQ(pool.size(), 2u);
}

TEST_F(Sounds, UnknownEmptyAndSuppressedEventsPlayNothing) {
    EXPECT_FALSE(SoundManager::TriggerSFXEvent(SFXEventMonsters::None));

    // An event without any clips must be accepted and simply play nothing.
    const SimpleSFXEvent empty;
    SoundManager::PlaySFXEvent(&empty);

    SoundManager::SurpressSFX(true);
    EXPECT_FALSE(SoundManager::TriggerSFXEvent(SFXEventGeneral::pop1));
    EXPECT_FALSE(SoundManager::TriggerSFXEvent(SFXEventBard::Mime));
    // The line is claimed even though nothing was heard, so it counts as said once sound effects
    // are back.
    EXPECT_TRUE(host.linesHeard.contains(SFXEventBard::Mime));
    EXPECT_EQ(Heard(), Names{});
}

TEST_F(Sounds, TheNarratorSaysEachLineOnceAndInterruptsHimself) {
    EXPECT_TRUE(SoundManager::TriggerSFXEvent(SFXEventBard::NewOstrel));
    EXPECT_TRUE(SoundManager::TriggerSFXEvent(SFXEventBard::Graveyard));
    EXPECT_FALSE(SoundManager::TriggerSFXEvent(SFXEventBard::NewOstrel));

    // The second line cut off the first, and the repeated one was refused without interrupting
    // anything.
    ASSERT_EQ(Heard(), Names{"Graveyard"});
    EXPECT_EQ(Sounding()[0]->group->path, "Master/Effects/Dialogue");
}

TEST_F(Sounds, ASoundCanBeDelayedOrStoppedByReference) {
    SoundManager::TriggerSFXEvent("General", "RuneDrone", MixerName::SFX, "rune");
    SoundManager::TriggerSFXEventDelayed(SFXEventQuest::PopUp, 0.5f);
    stage.RunFor(0.4f);
    EXPECT_EQ(Heard(), Names{"RuneDrone"});

    SoundManager::StopSFX("rune");
    // Now 0.6 seconds in, past the delay of 0.5. Stopping by reference ended the drone and left
    // the waiting sound alone.
    stage.RunFor(0.2f);
    EXPECT_EQ(Heard(), Names{"PopUp"});
}

TEST_F(Sounds, NoClipComesTwiceRunningAndNoDealIsDisturbed) {
    // A copy of the shared generator, which does not move on with it. If picking clips drew from
    // the shared one, the two would give different values at the end.
    engine::Random untouched = engine::Rng();

    std::string last;
    for (int play = 0; play < 40; ++play) {
        // Silences the previous draw, so the first name heard is the clip just picked.
        sound.StopAllSourcesForMixer(MixerName::SFX);
        SoundManager::TriggerSFXEvent(SFXEventBattle::DrawCard);
        EXPECT_NE(Heard().at(0), last);
        last = Heard().at(0);
    }

    EXPECT_EQ(engine::Rng().Value(), untouched.Value());
}

TEST_F(Sounds, AFadeToSilenceIsLinearAndLeavesTheSourceReady) {
    sound.PlayMusic("in_the_ostrel");
    engine::AudioSource& source = *Sounding().at(0);

    sound.FadeTo(source, 0.8f, 0.0f);
    // The shorter fade must not replace the one under way. After 0.4 of 0.8 seconds half of the
    // volume of 0.5 is left, 0.25; the shorter one would have reached silence by then.
    sound.FadeTo(source, 0.1f, 0.0f);
    stage.RunFor(0.4f);
    EXPECT_NEAR(source.Volume(), 0.25f, 0.015f);

    stage.RunFor(0.45f);
    // At 0.85 seconds the fade is over: the source has stopped, lost its clip and got its volume
    // back, ready for its next use.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_EQ(source.Clip(), nullptr);
}

TEST_F(Sounds, AMuteKeepsTheStoredVolume) {
    sound.SetEffectsVolume(-6.0f, true);
    // The flag decides whether a volume is stored. This one is not, so lifting the mute returns to
    // -6 and not to -9.
    sound.SetEffectsVolume(-9.0f, false);
    sound.SetSFXMuted(true);
    stage.RunFor(1.0f);
    EXPECT_EQ(sound.GetEffectsVolume(), -80.0f);
    EXPECT_TRUE(host.settings.IsSFXMuted());

    host.settings.SetBardVolume(-3.0f);
    // Loading the settings during a mute applies the narrator's volume but must not bring the
    // effects back.
    sound.LoadSoundSettings(host.settings);
    EXPECT_EQ(sound.GetEffectsVolume(), -80.0f);
    EXPECT_EQ(sound.GetDialogueVolume(), -3.0f);

    sound.SetSFXMuted(false);
    EXPECT_EQ(sound.GetEffectsVolume(), -6.0f);
}

TEST_F(Sounds, AVolumeGlidesToItsGoalWithinTenSeconds) {
    // Time that passed before the call must not count towards the glide.
    stage.RunFor(20.0f);
    sound.FadeDialogueVolume(-20.0f);

    stage.Step();
    // One step is a sixtieth of a second, and ten seconds hold 600 of them, so the first step
    // covers one 600th of the way to -20.
    EXPECT_NEAR(sound.GetDialogueVolume(), -20.0f / 600.0f, 0.001f);

    stage.RunFor(10.0f);
    EXPECT_EQ(sound.GetDialogueVolume(), -20.0f);
}

TEST_F(Sounds, MusicIsHeardAtItsVolumeBarAndStopsWithItsMute) {
    engine::Ear ear(stage);
    sound.PlayMusic("in_the_ostrel");

    // Sets the volume bar and measures one second of what comes out. It leaves the bar where it
    // was put, so the mute checks below run at 5, the last value set.
    const auto heardAt = [&](float bars) {
        sound.SetBackgroundVolume(SoundManager::VolFloatToDB(bars), true);
        Sounding().at(0)->Play();
        return ear.Decibels(1.0f);
    };

    const float full = heardAt(10.0f);
    EXPECT_GT(full, -35.0f);
    EXPECT_EQ(heardAt(0.0f), engine::Ear::Silence);
    // Half the bar is half the amplitude, and 20 times the base ten logarithm of one half is about
    // -6.02 decibels.
    EXPECT_NEAR(heardAt(5.0f), full - 6.02f, 0.1f);
    EXPECT_NEAR(SoundManager::VolDBToFloat(sound.GetBackgroundVolume()), 5.0f, 0.001f);

    sound.ToggleMute();
    EXPECT_EQ(ear.Decibels(0.2f), engine::Ear::Silence);
    sound.ToggleMute();
    // The bar stands at 5, some 6 decibels under a full level that is above -35, so -45 leaves
    // room for a quieter passage.
    EXPECT_GT(ear.Decibels(0.2f), -45.0f);

    sound.SetMusicMuted(true);
    EXPECT_EQ(ear.Decibels(0.2f), engine::Ear::Silence);
}

} // namespace
} // namespace ostrel
