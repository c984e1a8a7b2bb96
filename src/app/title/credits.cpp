/*
 * Rolls a list from a start position to a target in time with its music. Show starts the track,
 * BeginScrolling works out the length of the roll after startDelay, and OnUpdate moves the list
 * until it arrives and then queues Hide. Hide clears the animator's flag, and OnHidden, an
 * operation called by name, fires the callback and brings back the earlier music and ambience.
 */
#include "app/title/credits.h"

#include "engine/animation/animator.h"
#include "interaction/audio/sound_manager.h"

namespace ostrel {

static const engine::Registration<Credits> registration;

void Credits::Describe(engine::Schema<Credits>& schema) {
    schema.Required("animator", &Credits::animator);
    schema.Required("list", &Credits::list);
    schema.Required("header_options", &Credits::header_options);
    schema.Required("header_theEnd", &Credits::header_theEnd);
    schema.Required("startPos_options", &Credits::startPos_options);
    schema.Required("startPos_theEnd", &Credits::startPos_theEnd);
    schema.Required("targetPos", &Credits::targetPos);
    schema.Field("startDelay", &Credits::startDelay);
    schema.Field("endDelay", &Credits::endDelay);
    schema.Operation("Hide", &Credits::Hide);
    schema.AwaitedOperation("OnHidden", &Credits::OnHidden);
}

void Credits::Show(bool fromOptions) {
    if (animator->GetBool("showing")) {
        return;
    }

    startPos = (fromOptions ? startPos_options : startPos_theEnd)->LocalPosition();
    header_options->SetActive(fromOptions);
    header_theEnd->SetActive(!fromOptions);

    SoundManager& sound = *SoundManager::Instance();
    sound.StopAmbient(true);
    // clearPrevious is off so that PlayLastMusic in OnHidden has a track to go back to.
    sound.PlayMusic("credits_theme", {.loop = false, .clearPrevious = false});

    timer = 0.0f;
    scrolling = false;
    list->SetLocalPosition(startPos);
    animator->SetBool("showing", true);

    // Must come before the new delayed call, which it could otherwise cancel along with those of
    // an earlier showing.
    StopSequences();
    After(startDelay, {this, &Credits::BeginScrolling});
}

void Credits::Hide() {
    if (animator->GetBool("showing")) {
        scrolling = false;
        SoundManager::Instance()->StopMusic(false);
        animator->SetBool("showing", false);
    }
}

void Credits::OnHidden() {
    onHiddenCallback.FireAndClear();
    SoundManager::Instance()->PlayLastMusic();
    SoundManager::Instance()->PlayLastAmbient();
}

void Credits::BeginScrolling() {
    // Both delays are taken off the track: 62.5 seconds less 2 and 0.5 leave 60 to roll. A track
    // no longer than the delays gives zero or less, which cannot serve as the divisor in OnUpdate,
    // so the default steps in.
    const float seconds = SoundManager::Instance()->CurrentMusicTrackLength() - startDelay - endDelay;
    scrollDuration = seconds > 0.0f ? seconds : DefaultScrollSeconds;
    scrolling = true;
}

void Credits::OnUpdate() {
    if (!scrolling) {
        return;
    }

    timer += engine::StepSeconds;
    const float share = timer / scrollDuration;
    list->SetLocalPosition(engine::Lerp(startPos, targetPos->LocalPosition(), share));

    if (share >= 1.0f) {
        // Stopping here makes sure that Hide is queued once and not again on later updates.
        scrolling = false;
        After(endDelay, {this, &Credits::Hide});
    }
}

} // namespace ostrel
