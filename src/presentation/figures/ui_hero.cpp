/*
 * Shows a hero from either a live `Hero` or a bare `HeroData` record. Both `SetHero` overloads end
 * in `Show`, which stores the role and the starting face and calls `refreshHero` to dress the
 * layers. Speech and sliding come from `UIEntity`, with sliding kept for bosses.
 */
#include "presentation/figures/ui_hero.h"

#include "content/hero.h"
#include "engine/animation/animator.h"
#include "interaction/audio/sound_manager.h"

namespace ostrel {

static const engine::Registration<UIHero> registration;

void UIHero::Describe(engine::Schema<UIHero>& schema) {
    schema.Base<UIEntity>();
    schema.Required("layers", &UIHero::layers);
    schema.Field("bg", &UIHero::bg);
}

void UIHero::OnEnabled() {
    for (const auto& [key, value] : std::exchange(cached_ani_bools, {})) {
        animator->SetBool(key, value);
    }

    // Set after the stored values, because the cache keeps the first value for a name and may hold
    // an outdated one for this.
    animator->SetBool("nonbosshero", !isBoss);
}

void UIHero::SetHero(std::shared_ptr<Hero> live, Role role) {
    hero = std::move(live);
    Show(hero->heroData(), role);
}

void UIHero::SetHero(std::shared_ptr<HeroData> record, Role role) {
    // Without a live hero, `heroData` falls back to the record and `Dress` is given no equipment.
    hero = nullptr;
    Show(std::move(record), role);
}

void UIHero::Show(std::shared_ptr<HeroData> record, Role role) {
    herodata = std::move(record);
    hideClass = role.hideClassClothes;
    SetIsBoss(role.isBoss);

    expression = herodata && herodata->dead ? Expression::Dead : Expression::Happy;
    refreshHero();
}

void UIHero::SetOnCard(bool value) {
    oncard = value;
    SetIsBoss(false);
}

void UIHero::SetIsBoss(bool value) {
    isBoss = value;
    SetAnimationBool("nonbosshero", !isBoss);
}

void UIHero::SetAnimationBool(const std::string& key, bool value) {
    if (Self().IsActive()) {
        animator->SetBool(key, value);
    } else {
        cached_ani_bools.emplace(key, value);
    }
}

// The live hero's own record takes precedence over the one passed to `Show`.
const std::shared_ptr<HeroData>& UIHero::heroData() const {
    return hero && hero->heroData() ? hero->heroData() : herodata;
}

void UIHero::refreshHero() {
    if (bg) {
        bg->SetActive(!oncard);
    }

    if (heroData()) {
        layers->Dress(*heroData(), hero.get(), {.hideClassClothes = hideClass});
        // `Dress` leaves out the face and clears its edge, so the current expression is applied
        // again.
        SetExpression(expression);
    }
}

void UIHero::SetExpression(Expression face) {
    // None keeps the face already shown.
    if (face == Expression::None) {
        return;
    }

    expression = face;
    layers->ShowFace(face, heroData() && heroData()->eyelashes);
}

void UIHero::Say(const std::string& text, Expression face) {
    // Calls `ShowLine` and not `UIEntity::Say`, which would add the boss's voice to the hero's.
    ShowLine(text);
    SetExpression(face);

    if (hero) {
        SoundManager::TriggerSFXEvent(hero->GetSFXEventFromExpression());
    } else if (herodata) {
        SoundManager::TriggerSFXEvent(herodata->GetSFXEventFromExpression(face));
    }
}

void UIHero::Focus() {
    if (isBoss) {
        UIEntity::Focus();
    }
}

void UIHero::Unfocus() {
    if (isBoss) {
        UIEntity::Unfocus();
    }
}

} // namespace ostrel
