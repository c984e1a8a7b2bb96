/*
 * Runs a portrait's slide and its speech. A line goes from `Say` to `ShowLine`, which opens the
 * bubble and starts a timer for `HideBubble`; that closes it, and `BarkComplete` then reports the
 * end through `barkCallback`. The animation is expected to trigger `BarkComplete`, with a second
 * timer as a fallback.
 */
#include "presentation/figures/ui_entity.h"

#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/project_settings.h"
#include "content/records/monster_data.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/figures/speech_bubble.h"

namespace ostrel {

static const engine::Registration<UIEntity> registration;

void UIEntity::Describe(engine::Schema<UIEntity>& schema) {
    schema.Field("entityImage", &UIEntity::entityImage);
    schema.Required("bubbleText", &UIEntity::bubbleText);
    schema.Required("animator", &UIEntity::animator);
    schema.AwaitedOperation("OnScreen", &UIEntity::OnScreen);
    schema.AwaitedOperation("BarkComplete", &UIEntity::BarkComplete);
}

void UIEntity::SetBoss(std::shared_ptr<const MonsterData> boss, bool battle) {
    monsterData = std::move(boss);
    if (battle) {
        return;
    }

    // From here on `boss` must not be null if there is an image; in a battle it is only stored.
    if (entityImage) {
        const std::string picture = monsterData->GetSpriteNameColour().value_or("");
        entityImage->SetSprite(AtlasCache::getAtlasSprite("monstersLargeColour", picture));
        entityImage->SetEnabled(entityImage->GetSprite() != nullptr);
    }

    animator->SetBool("nonbosshero", false);
    if (ProjectSettings::CurrentPlatform() == Platform::MOBILE) {
        animator->SetBool("notch",
                          engine::Engine::Current().GetHost().CurrentDisplay().SafeArea().min.x > 0.0f);
    }
}

void UIEntity::Focus() {
    Slide(true);
}

void UIEntity::Unfocus() {
    Slide(false);
    // Whoever waited for the bark is dropped, so a line cut short by sliding off reports nothing
    // to them.
    barkCallback.Clear();
}

void UIEntity::Slide(bool onscreen) {
    animator->SetFloat("speed", AnimationSpeed());
    animator->SetBool("onscreen", onscreen);
}

void UIEntity::Say(const std::string& text, Expression /*expression*/) {
    ShowLine(text);
    SoundManager::TriggerSFXEvent(monsterData ? monsterData->bossSound : SFXEventVoices::Demon);
}

void UIEntity::ShowLine(const std::string& text) {
    // A fallback timer left from the previous line would otherwise report the end of this one too
    // early.
    std::exchange(bubble_hide_failsafe_coro, {}).Stop();
    OpenBubble(*animator, *bubbleText, text);
    bubble_hide_coro = After(ReadingSeconds(text), {this, &UIEntity::HideBubble});
}

void UIEntity::ForceHideBubble() {
    bubble_hide_coro.Stop();
    HideBubble();
}

void UIEntity::HideBubble() {
    // Dropping the handle ends `IsBarking`, even though the bubble has yet to finish closing.
    bubble_hide_coro = {};
    std::exchange(bubble_hide_failsafe_coro, {}).Stop();
    // The fallback is needed only while somebody waits for the end of the bark.
    if (barkCallback.IsArmed()) {
        bubble_hide_failsafe_coro = After(BubbleFailsafeSeconds, {this, &UIEntity::BarkComplete});
    }

    CloseBubble(*animator);
}

void UIEntity::BarkComplete() {
    // Reached from the animation or from the timer; if the animation is first, the timer must not
    // report again.
    std::exchange(bubble_hide_failsafe_coro, {}).Stop();
    barkCallback.Fire();
}

} // namespace ostrel
