/*
 * Plays clips through AudioSources on a Stage and checks what comes out. An Ear records the
 * output, which is measured for loudness or compared with the samples a Decoder reads from the
 * same clip. Without an Ear, playback still has to follow stage time.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/decoder.h"
#include "engine/audio/openal_output.h"
#include "support/ear.h"

#include <fstream>

namespace engine {
namespace {

constexpr const char* ShortClip = "Audio/Effects/General/RuneDrone";
constexpr const char* StreamedClip = "Audio/Music/in_the_ostrel";

AudioSource& SourceOf(Stage& stage, std::string_view clip) {
    auto* source = stage.GetWorld().CreateNode("Speaker")->Add<AudioSource>();
    source->SetClip(stage.Assets().Get<AudioClip>(clip));
    return *source;
}

/// How far what was heard is from the clip's own samples, in decibels. The mixer may lag a few frames.
float ErrorAgainst(const std::vector<float>& heard, const AudioClip& clip, double from) {
    Decoder decoder(clip.File());
    decoder.Seek(from);
    // Samples are interleaved in pairs, so half their number is the frames to read. The flag
    // carries reading past the end into the start, as a loop does.
    const std::vector<float> wanted = decoder.Read(heard.size() / 2, true);

    float least = 0.0f;
    // Steps of two keep left against left, up to 127 frames. Starting the comparison at 4096 skips
    // the beginning and keeps index - lag from going below zero.
    for (std::size_t lag = 0; lag < 256; lag += 2) {
        std::vector<float> difference;
        for (std::size_t index = 4096; index < heard.size(); ++index) {
            difference.push_back(heard[index] - wanted[index - lag]);
        }
        least = std::min(least, DecibelsOf(difference));
    }
    return least;
}

TEST(Audio, AGroupIsAsLoudAsItsDecibelsAndThoseAboveIt) {
    Stage stage;
    Ear ear(stage);
    AudioSource& source = SourceOf(stage, ShortClip);
    source.group = stage.Assets().Get<AudioMixer>("Audio/RootMixer")->FindGroup("Master/Effects/SFX");

    // Settings stay from call to call: with Effects_Volume at -12, Volume adds its -6 to make -18,
    // while Dialogue_Volume changes nothing for this group. At -80 the group is silent outright.
    const auto heardWith = [&](const char* parameter, float decibels) {
        Audio::Current().SetDecibels(parameter, decibels);
        source.Play();
        return ear.Decibels(0.8f);
    };

    const float plain = heardWith("Effects_Volume", 0.0f);
    EXPECT_GT(plain, -40.0f);
    EXPECT_NEAR(heardWith("Effects_Volume", 1.0f), plain + 1.0f, 0.1f);
    EXPECT_NEAR(heardWith("Effects_Volume", -12.0f), plain - 12.0f, 0.1f);
    EXPECT_NEAR(heardWith("Dialogue_Volume", -30.0f), plain - 12.0f, 0.1f);
    EXPECT_NEAR(heardWith("Volume", -6.0f), plain - 18.0f, 0.1f);
    EXPECT_EQ(heardWith("Effects_Volume", -80.0f), Ear::Silence);
}

TEST(Audio, AStreamLoopsWithoutAGapOrARepeat) {
    Stage stage;
    Ear ear(stage);
    AudioSource& source = SourceOf(stage, StreamedClip);
    // This is two to three seconds before the end, so three seconds of recording cross the loop. A
    // clip of 60.4 seconds would start at 58 and end up at 0.6.
    const float start = std::floor(static_cast<float>(source.Clip()->Length())) - 2.0f;

    source.loop = true;
    source.PlayFrom(start);

    EXPECT_LT(ErrorAgainst(ear.Record(3.0f), *source.Clip(), start), -70.0f);
    EXPECT_NEAR(source.Position(), start + 3.0f - source.Clip()->Length(), 0.001f);
}

TEST(Audio, AMutedSourceKeepsStepWithTheOneItStartedWith) {
    Stage stage;
    Ear ear(stage);
    AudioSource& first = SourceOf(stage, StreamedClip);
    AudioSource& second = SourceOf(stage, StreamedClip);
    second.mute = true;
    first.Play();
    second.Play();
    stage.RunFor(3.0f);

    // The muted source must have moved on in silence; what is heard after the swap is its sound
    // from second 3.
    std::swap(first.mute, second.mute);

    EXPECT_LT(ErrorAgainst(ear.Record(0.5f), *first.Clip(), 3.0), -70.0f);
}

TEST(Audio, AStreamThatRanDryPlaysOn) {
    Stage stage;
    Ear ear(stage);
    AudioSource& source = SourceOf(stage, StreamedClip);

    // One step at this speed uses up the queue, as a long pause would.
    source.pitch = 200.0f;
    source.Play();
    stage.Step();
    source.pitch = 1.0f;

    EXPECT_GT(ear.Decibels(0.5f), -40.0f);
}

TEST(Audio, StoppingOrDestroyingASourceSilencesIt) {
    Stage stage;
    Ear ear(stage);
    AudioSource& stopped = SourceOf(stage, ShortClip);
    AudioSource& destroyed = SourceOf(stage, StreamedClip);
    stopped.Play();
    destroyed.Play();
    stage.RunFor(0.3f);

    stopped.Stop();
    destroyed.Self().Destroy();

    EXPECT_EQ(ear.Decibels(0.3f), Ear::Silence);
}

TEST(Audio, WithoutADeviceAClipStillTakesItsTime) {
    Stage stage;
    AudioSource& source = SourceOf(stage, ShortClip);
    source.pitch = 2.0f;
    source.Play();

    // At double pitch the clip lasts half its length; the two checks fall 0.05 seconds on either
    // side of that.
    stage.RunFor(static_cast<float>(source.Clip()->Length()) / 2.0f - 0.05f);
    EXPECT_TRUE(source.IsPlaying());

    stage.RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, AMissingOrDamagedClipIsNamed) {
    TemporaryFolder folder;
    std::ofstream(folder.Path() / "noise.ogg") << "not a sound";
    Loader loader({folder.Path()});

    for (const char* name : {"absent", "noise"}) {
        try {
            // Either call may throw; the test only asks that one does and names the clip.
            loader.Get<AudioClip>(name)->Length();
            ADD_FAILURE() << name;
        } catch (const Error& error) {
            EXPECT_NE(std::string_view(error.what()).find(name), std::string_view::npos);
        }
    }
}

} // namespace
} // namespace engine
