/*
 * Checks the game's sound assets by decoding the clips and by asking the registries for them as
 * code would. Sound effects are matched to enums: each enumerator's name, under its category, must
 * lead to an event with clips. Music is checked for names, for the lengths of paired tracks and
 * for an answer to each region. The effect and music checks share one test of loudness, which
 * reads a whole clip into memory.
 */
#include "engine/audio/decoder.h"
#include "interaction/audio/music_registry.h"
#include "interaction/audio/sfx_events.h"
#include "support/ear.h"

namespace ostrel {
namespace {

// The peak is the larger of the two extremes by size, so a lowest sample of -0.995 fails even if
// the highest is 0.3. The second check is on the level of the whole clip, so one loud click does
// not hide a clip that is otherwise near silence.
void ExpectNeitherSilentNorClipping(const engine::AudioClip& clip) {
    engine::Decoder decoder(clip.File());
    const std::vector<float> samples = decoder.Read(decoder.Frames());
    const auto [lowest, highest] = std::ranges::minmax(samples);

    EXPECT_LT(std::max(-lowest, highest), 0.99f) << clip.AssetPath();
    EXPECT_GT(engine::DecibelsOf(samples), -48.0f) << clip.AssetPath();
}

// The enumerators supply the event names, so a new one without an event fails here. "None" stands
// for no event and is passed over.
template <class Category>
void ExpectClipsFor(const SFXEventRegistry& registry, std::string_view category,
                    MixerName channel = MixerName::None) {
    for (const Category value : engine::EnumValues<Category>()) {
        const std::string_view name = engine::EnumName(value);
        if (name == "None") {
            continue;
        }

        // The cast gives null both for an event that is not found and for one of another type. A
        // failed assertion leaves only this function, so the remaining categories are still
        // checked.
        const auto* event = dynamic_cast<const SimpleSFXEvent*>(registry.GetEvent(category, name));
        ASSERT_TRUE(event != nullptr && !event->clips.empty()) << category << "." << name;
        EXPECT_EQ(event->mixerOverride, channel) << name;

        for (const QorvSFXClip& entry : event->clips) {
            ExpectNeitherSilentNorClipping(*entry.clip);
        }
    }
}

TEST(SoundAssets, EveryEventCanBeHeard) {
    Stage stage;
    const auto registry = stage.Assets().Get<SFXEventRegistry>("Audio/SFXEventRegistry");

    ExpectClipsFor<SFXEventGeneral>(*registry, "General");
    ExpectClipsFor<SFXEventBattle>(*registry, "Battle");
    ExpectClipsFor<SFXEventMap>(*registry, "Map");
    ExpectClipsFor<SFXEventQuest>(*registry, "Quest");
    ExpectClipsFor<SFXEventMainMenu>(*registry, "MainMenu");
    ExpectClipsFor<SFXEventInteractiveTutorial>(*registry, "InteractiveTutorial");
    ExpectClipsFor<SFXEventMonsters>(*registry, "Monsters");
    ExpectClipsFor<SFXEventTreasures>(*registry, "Treasures");
    ExpectClipsFor<SFXEventVoices>(*registry, "Voices");
    ExpectClipsFor<SFXEventSpecialAttacks>(*registry, "SpecialAttacks");
    // The one category whose events must override the mixer channel.
    ExpectClipsFor<SFXEventBard>(*registry, "Bard", MixerName::Dialogue);
}

TEST(SoundAssets, TracksBearTheirNamesAndPairsHaveOneLength) {
    Stage stage;
    const auto registry = stage.Assets().Get<MusicRegistry>("Audio/MusicRegistry");

    // The title, the home and the credits play these by name.
    for (const char* name : {"title_prelude", "in_the_ostrel", "credits_theme"}) {
        // What the lookup returns must itself be in the list of tracks.
        EXPECT_TRUE(std::ranges::count(registry->musicEvents, registry->GetMusic(name))) << name;
    }

    for (const auto& track : registry->musicEvents) {
        EXPECT_EQ(track->mainTrack.clip->AssetName(), track->AssetName());
        ExpectNeitherSilentNorClipping(*track->mainTrack.clip);
    }

    for (const auto& pair : registry->dungeonMusicEvents) {
        // Must come first, since the lines below dereference the battle clip.
        ASSERT_TRUE(pair->battleTrack.clip) << pair->AssetName();
        EXPECT_EQ(pair->mainTrack.clip->Length(), pair->battleTrack.clip->Length()) << pair->AssetName();
        EXPECT_GE(pair->mainTrack.clip->Length(), 60.0) << pair->AssetName();
        ExpectNeitherSilentNorClipping(*pair->mainTrack.clip);
        ExpectNeitherSilentNorClipping(*pair->battleTrack.clip);
    }
}

TEST(SoundAssets, NoRegionRunsOutOfMusic) {
    Stage stage;
    const auto registry = stage.Assets().Get<MusicRegistry>("Audio/MusicRegistry");

    for (const Region region : engine::EnumValues<Region>()) {
        // Asked twice in a row, so a region that can answer only once fails.
        EXPECT_TRUE(registry->GetMusicForRegion(region, true)) << engine::EnumName(region);
        EXPECT_TRUE(registry->GetMusicForRegion(region, true)) << engine::EnumName(region);
    }
}

} // namespace
} // namespace ostrel
