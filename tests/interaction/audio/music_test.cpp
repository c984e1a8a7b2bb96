/*
 * Checks which music is heard as the title, the credits, battles and regions call for it. The
 * tests steer SoundHost's flags and call the sound service directly, then let the stage run so
 * that fades and track ends take place. What counts is what Heard and Sounding report, which leave
 * out muted sources.
 */
#include "interaction/audio/music_registry.h"
#include "interaction/audio/sound_bench.h"

namespace ostrel {
namespace {

using Music = SoundBench;

TEST_F(Music, TheLoopFollowsThePreludeOnlyOnTheTitle) {
    sound.PlayMusicWithPrelude("title_prelude", "in_the_ostrel");
    EXPECT_EQ(sound.CurrentMusicTrack(), "title_prelude");

    // The title is not up, so once the prelude has run out nothing may follow it.
    stage.RunFor(sound.CurrentMusicTrackLength() + 1.0f);
    EXPECT_EQ(Heard(), Names{});

    host.onTitle = true;
    stage.Step();
    // Runs for the current track's length and one second more, at the end of which in_the_ostrel
    // must be sounding.
    stage.RunFor(sound.CurrentMusicTrackLength() + 1.0f);
    EXPECT_EQ(Heard(), Names{"in_the_ostrel"});
}

TEST_F(Music, APlayingTrackIsNotRestartedButAFadingOneIs) {
    sound.PlayMusic("in_the_ostrel");
    stage.RunFor(2.0f);
    // Asking for the track that is already playing takes over the new volume but keeps the
    // position at two seconds.
    EXPECT_TRUE(sound.PlayMusic("in_the_ostrel", {.volume = 0.8f}));
    EXPECT_NEAR(Sounding().at(0)->Position(), 2.0f, 0.01f);
    EXPECT_EQ(Sounding().at(0)->Volume(), 0.8f);

    sound.StopMusic(false);
    // Far enough into the fade to catch it halfway. The track must then be back as a single source
    // at 0.5, not at the 0.8 it had before.
    stage.RunFor(0.3f);
    sound.PlayMusic("in_the_ostrel");
    stage.RunFor(2.0f);

    ASSERT_EQ(Heard(), Names{"in_the_ostrel"});
    EXPECT_EQ(Sounding()[0]->Volume(), 0.5f);
}

TEST_F(Music, AMissingTrackIsReportedAndStillStopsTheMusic) {
    sound.PlayMusic("in_the_ostrel");

    // The failed call still lets the old track go, and the second that follows gives it time to
    // fade out.
    EXPECT_FALSE(sound.PlayMusic("silence_in_c"));
    stage.RunFor(1.0f);

    EXPECT_TRUE(stage.HasLogged("Unable to load clip: silence_in_c"));
    EXPECT_EQ(Heard(), Names{});
}

TEST_F(Music, WhatTheCreditsInterruptComesBackHoweverSoonTheyClose) {
    sound.PlayMusic("in_the_ostrel", {.volume = 0.6f});
    sound.PlayAmbient("thin_ice", {.volume = 0.4f});

    for (const float seconds : {0.2f, 5.0f}) {
        sound.StopAmbient(true);
        // Leaving the previous track uncleared is what gives PlayLastMusic something to return to.
        sound.PlayMusic("credits_theme", {.loop = false, .clearPrevious = false});
        stage.RunFor(seconds);

        sound.StopMusic(true);
        sound.PlayLastMusic();
        sound.PlayLastAmbient();
        stage.RunFor(2.0f);

        ASSERT_EQ(Heard(), (Names{"in_the_ostrel", "thin_ice"}));
        // The music asked for at 0.6 comes back at 0.3, the ambient sound at its full 0.4. Both
        // passes expect the same, so the level must not shrink with each return.
        EXPECT_FLOAT_EQ(Sounding()[0]->Volume(), 0.3f);
        EXPECT_FLOAT_EQ(Sounding()[1]->Volume(), 0.4f);
        EXPECT_NEAR(Sounding()[0]->Position(), 2.0f, 0.01f);
        EXPECT_TRUE(Sounding()[0]->loop);
    }
}

TEST_F(Music, ABattleSwapsThePairWithoutRestartingIt) {
    sound.PlayRegionMusic(Region::Jungle, true);
    stage.RunFor(3.0f);
    EXPECT_EQ(Heard(), Names{"green_ceiling"});

    sound.PlayBattleMusic();
    // Checked without running the stage, so the swap has to be immediate. The battle version picks
    // up at the three seconds its partner had reached.
    ASSERT_EQ(Heard(), Names{"green_ceiling_battle"});
    EXPECT_NEAR(Sounding()[0]->Position(), 3.0f, 0.01f);

    sound.PlayMainMusic();
    EXPECT_EQ(Heard(), Names{"green_ceiling"});

    sound.PlayOverrideMusic("thin_ice", true);
    stage.RunFor(2.0f);
    EXPECT_EQ(Heard(), Names{"thin_ice"});

    sound.ClearRegionMusic();
    stage.RunFor(1.0f);
    // With the region's music cleared there is no pair left to swap to, so a battle stays silent.
    sound.PlayBattleMusic();
    EXPECT_EQ(Heard(), Names{});
}

TEST_F(Music, ADungeonWhoseMusicEndsDrawsAnotherPair) {
    host.inDungeon = true;
    host.inBattle = true;
    sound.PlayRegionMusic(Region::Glacier, true);
    const auto pair = stage.Assets().Get<MusicEvent>("Audio/Music/thin_ice");
    sound.PlayMusicTrack(pair, true, false);

    // Runs just past the end of the pair. The dungeon must then have drawn a different one, and
    // its battle version, as a battle is on.
    stage.RunFor(static_cast<float>(pair->mainTrack.clip->Length()) + 0.1f);

    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_NE(Heard()[0], "thin_ice_battle");
    EXPECT_TRUE(Heard()[0].ends_with("_battle"));
}

TEST_F(Music, ARegionKeepsToItsOwnPairUntilAQuestThereIsWon) {
    const auto drawnForTheMines = [&] {
        std::set<std::string> drawn;
        for (int quest = 0; quest < 40; ++quest) {
            // Going to another region in between makes every visit to the Mines a new draw.
            sound.PlayRegionMusic(Region::Jungle, true);
            sound.PlayRegionMusic(Region::Mines, true);
            drawn.insert(Heard().at(0));
        }
        return drawn;
    };

    EXPECT_EQ(drawnForTheMines(), std::set<std::string>{"pick_and_candle"});

    host.completedRuns = 1;
    // The sets must be equal, so a pair that never turns up in forty visits fails just as a
    // foreign one does.
    EXPECT_EQ(drawnForTheMines(),
              (std::set<std::string>{"pick_and_candle", "wrong_turning", "one_more_room"}));
}

TEST(MusicRegistry, ALonePairIsDrawnEverySecondTimeAndOneWithoutDiceNever) {
    const auto lone = std::make_shared<MusicEvent>();
    const auto weightless = std::make_shared<MusicEvent>();
    weightless->dice = 0;
    MusicRegistry registry;
    registry.dungeonMusicEvents = {weightless, lone};

    EXPECT_EQ(registry.GetMusicForRegion(Region::Mines, true), lone);
    // The pair drawn last is passed over, and the other has no dice, so nothing is left. On the
    // next draw the lone pair is free again.
    EXPECT_EQ(registry.GetMusicForRegion(Region::Mines, true), nullptr);
    EXPECT_EQ(registry.GetMusicForRegion(Region::Mines, true), lone);
}

} // namespace
} // namespace ostrel
