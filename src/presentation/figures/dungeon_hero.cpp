/*
 * Shows a hero on the map and reports back to the hero's model when an action ends. SetTile hangs
 * the figure on its tile and, given a time, starts Move, which ends in MoveComplete. Say opens the
 * bubble, a timer or ForceHideBubble closes it, and BarkComplete passes the end of the line on to
 * the model. Calls that only pass news on test for a hero first, but moving over time needs one to
 * be set.
 */
#include "presentation/figures/dungeon_hero.h"

#include "app/game_manager.h"
#include "content/hero.h"
#include "content/records/class_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "engine/text/label.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_tile.h"
#include "presentation/figures/hero_layers.h"
#include "presentation/figures/speech_bubble.h"

namespace ostrel {

namespace {

constexpr float PauseAfterStep = 0.1f;

const engine::Registration<DungeonHero> registration;

} // namespace

void DungeonHero::Describe(engine::Schema<DungeonHero>& schema) {
    schema.Required("layers", &DungeonHero::layers);
    schema.Required("level", &DungeonHero::level);
    schema.Required("bubble", &DungeonHero::bubble);
    schema.Required("bubbleText", &DungeonHero::bubbleText);
    schema.Required("animator", &DungeonHero::animator);
    // Unlike the required parts, the particles and the collider may be left unset, so they are
    // tested before use.
    schema.Field("celebrationParticles", &DungeonHero::celebrationParticles);
    schema.Field("danceDuration", &DungeonHero::danceDuration);
    schema.Field("pokeCollider", &DungeonHero::pokeCollider);
    schema.AwaitedOperation("BarkComplete", &DungeonHero::BarkComplete);
}

void DungeonHero::OnStart() {
    if (pokeCollider) {
        // The figure can be poked only while a dungeon is active.
        pokeCollider->SetActive(GameManager::instance && GameManager::instance->ActiveDungeon() != nullptr);
    }
}

void DungeonHero::SetHero(std::shared_ptr<Hero> hero, Role /*role*/) {
    data = std::move(hero);
    // The hero must not be null and must have a class, as both are used here before refreshHero
    // makes its own tests.
    Self().SetName(data->classData()->className.text);
    refreshHero();
}

void DungeonHero::refreshHero() {
    if (!data || !data->heroData()) {
        return;
    }

    layers->Dress(*data->heroData(), data.get(), {.onMap = true});
    // Puts the current face back on once the layers have been dressed.
    SetExpression(current_expression);

    const bool atHome = GameManager::instance && GameManager::instance->ActiveOstrel() != nullptr;
    if (data->IsHostage() || atHome) {
        level->Self().Parent()->SetActive(false);
    } else {
        level->SetText(std::to_string(data->Level()));
    }
}

void DungeonHero::Bury() {
    level->Self().Parent()->SetActive(false);
}

void DungeonHero::SetExpression(Expression face) {
    // None keeps the face as it is.
    if (face == Expression::None) {
        return;
    }

    current_expression = face;
    layers->ShowFace(face, data && data->heroData() && data->heroData()->eyelashes);
}

void DungeonHero::SetTile(DungeonTile* tile, float time) {
    if (tile == nullptr) {
        return;
    }

    Self().SetParent(tile->HeroPosition());
    // A time of 0 places the figure at once and skips Move, so MoveComplete is not reported.
    if (time == 0.0f) {
        Self().SetLocalPosition(engine::Vec3{});
        Self().SetLocalScale(1.0f);
    } else {
        Start(Move(time / AnimationSpeed()));
    }
}

engine::Sequence DungeonHero::Move(float seconds) {
    Self().Tween().Move({}, seconds);
    Self().Tween().Scale(1.0f, seconds);
    if (DungeonTile* tile = data->CurrentTile()) {
        tile->DisperseClouds();
    }

    // A step of 0.5 seconds reports its end after 0.6.
    co_await engine::Seconds(seconds + PauseAfterStep);
    data->MoveComplete();
}

void DungeonHero::Say(const std::string& text, bool autoHide, Expression face) {
    // A failsafe still waiting from the line before would otherwise report this one as complete
    // too early.
    std::exchange(bubble_hide_safety_coro, {}).Stop();
    SetExpression(face);

    OpenBubble(*animator, *bubbleText, text);
    // Without autoHide the bubble stays open until something else closes it.
    if (autoHide) {
        bubble_hide_coro = After(ReadingSeconds(text), {this, &DungeonHero::HideBubble});
    }

    if (data) {
        SoundManager::TriggerSFXEvent(data->GetSFXEventFromExpression());
    }
    animator->SetTrigger("shake");
}

void DungeonHero::ForceHideBubble() {
    // The bubble is closed right here, so the timed closing must not follow.
    bubble_hide_coro.Stop();
    HideBubble();

    bubble_hide_safety_coro.Stop();
    // If nothing else reports the end of the line in time, this timer does. A repeated call starts
    // the wait again.
    bubble_hide_safety_coro = After(BubbleFailsafeSeconds, {this, &DungeonHero::BarkComplete});
}

void DungeonHero::HideBubble() {
    bubble_hide_coro = {};
    CloseBubble(*animator);
}

void DungeonHero::BarkComplete() {
    // Whichever report comes first cancels the timer, so the failsafe does not tell the hero a
    // second time.
    std::exchange(bubble_hide_safety_coro, {}).Stop();
    if (data) {
        data->BarkComplete();
    }
}

void DungeonHero::Celebrate(engine::Event<> onComplete) {
    animator->SetFloat("speed", AnimationSpeedSlowed());
    animator->SetBool("Dance", true);

    SoundManager::TriggerSFXEvent(SFXEventBattle::VictoryCelebration);
    SoundManager::TriggerSFXEvent(SFXEventBattle::Bard_Win);
    if (celebrationParticles) {
        celebrationParticles->Play();
    }

    // Divided by the same speed that the animator was given, so the callback keeps pace with the
    // dance: 3 seconds at speed 1.5 end after 2.
    After(danceDuration / AnimationSpeedSlowed(), std::move(onComplete));
}

void DungeonHero::Poked() {
    if (data) {
        data->Bark(BarkType::Poked);
    }
}

void DungeonHero::SetSorting(std::string_view layer) {
    for (engine::Sortable* part : Self().GetAllInChildren<engine::Sortable>()) {
        // The bubble's parts keep their own layer while the rest of the figure changes.
        if (!part->Self().IsWithin(bubble)) {
            part->SetSortingLayer(layer);
        }
    }
}

} // namespace ostrel
