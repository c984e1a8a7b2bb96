/*
 * Runs a staged sound through fade-in, loop and fade-out in simulated time and checks state, clip
 * and volumes on the way. Make puts the audio sources and the player on one node, starts the sound
 * and hands the player back, so a test begins with the fade-in under way and then alternates
 * player calls with stage time.
 */
#include "interaction/audio/staged_audio_player.h"

#include "support/stage.h"

namespace ostrel {
namespace {

using State = StagedAudioPlayer::State;

class StagedPlayer : public testing::Test {
protected:
    StagedAudioPlayer& Make(int sourceCount, float stopDelay) {
        engine::Node* node = stage.GetWorld().CreateNode("Fountain");
        for (int index = 0; index < sourceCount; ++index) {
            sources.push_back(node->Add<engine::AudioSource>());
        }

        auto clip = std::make_shared<StagedAudioClip>();
        clip->fadeInClip = stage.Assets().Get<engine::AudioClip>("Audio/Effects/General/fountain");
        clip->loopClip = stage.Assets().Get<engine::AudioClip>("Audio/Effects/General/RuneDrone");
        clip->fadeOutClip = stage.Assets().Get<engine::AudioClip>("Audio/Effects/Battle/Bard_Lose");
        clip->stopDelay = stopDelay;

        auto* player = node->Add<StagedAudioPlayer>();
        // Without a clip, Play has to leave the player stopped, so this is tried before the clip
        // is set.
        player->Play();
        EXPECT_EQ(player->CurrentState(), State::STOPPED);

        player->SetStagedClip(clip);
        player->Play();
        return *player;
    }

    Stage stage;
    std::vector<engine::AudioSource*> sources;
};

TEST_F(StagedPlayer, SwellsLoopsAndDiesAwayAcrossTwoSources) {
    StagedAudioPlayer& player = Make(2, 0.0f);
    stage.RunFor(static_cast<float>(player.StagedClip()->fadeInClip->Length()) / 2.0f);
    EXPECT_NEAR(sources[0]->Volume(), 0.4f, 0.1f);

    stage.RunFor(10.0f);
    EXPECT_EQ(player.CurrentState(), State::LOOPING);
    ASSERT_TRUE(sources[1]->IsPlaying());

    player.Stop();
    // Three steps after the stop the first source plays again while the loop on the second is
    // still at 0.7, so the two overlap.
    stage.Step(3);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_NEAR(sources[1]->Volume(), 0.7f, 0.001f);

    stage.RunUntil([&] { return player.CurrentState() == State::STOPPED; });
    EXPECT_LT(sources[0]->Volume(), 0.2f);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(StagedPlayer, PlayingAgainCancelsADelayedStop) {
    StagedAudioPlayer& player = Make(1, 2.0f);
    player.Mute();
    stage.RunFor(5.0f);
    EXPECT_EQ(sources[0]->Volume(), 0.0f);

    player.Stop();
    player.Stop();
    // 1.9 seconds is just short of the 2 second delay. Play has to drop the stop still waiting, or
    // it would end the loop during the next 5 seconds.
    stage.RunFor(1.9f);
    player.Play();
    stage.RunFor(5.0f);
    EXPECT_EQ(player.CurrentState(), State::LOOPING);

    player.Stop();
    stage.RunFor(2.1f);
    EXPECT_EQ(sources[0]->Clip()->AssetName(), "Bard_Lose");
}

TEST_F(StagedPlayer, IsHeardAgainAfterBeginningItsLoopMuted) {
    StagedAudioPlayer& player = Make(1, 0.0f);
    player.Mute();
    stage.RunFor(5.0f);

    player.Unmute();
    stage.Step(2);

    EXPECT_NEAR(sources[0]->Volume(), 0.19f, 0.001f);
}

} // namespace
} // namespace ostrel
