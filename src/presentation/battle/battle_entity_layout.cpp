/*
 * Ties one fighter to its half of the battle screen: name and portrait, hearts, token lanes, trait
 * badges and effects. SetEntity comes first, since the name, the hearts and the monster test all
 * read m_entity, and Cleanup takes handlers, badges and counters away again. A health change can
 * be waited for: updateHP counts the hearts that will animate, HeartSettled counts them down, and
 * the last one fires HealthUpdatedCallback. Trait tooltips share showingTraits, which turns true
 * only when there is a badge to show.
 */
#include "presentation/battle/battle_entity_layout.h"

#include "app/atlas_cache.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "content/hero.h"
#include "content/locale/locale_font_switcher.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/grid_layout.h"
#include "persistence/online/achievement_id.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/battle_icon_lane.h"
#include "presentation/battle/heart.h"
#include "presentation/battle/mono_battle_entity.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/battle/table_places.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/figures/ui_hero.h"

namespace ostrel {

namespace {

const engine::Registration<BattleEntityLayout> registration;

constexpr int AlchemistHearts = 15;

/// Puts a badge or a plaque into its row, which gives it its place.
template <class View>
void PutInRow(const engine::Ref<View>& view, engine::Node& row) {
    // A view that is not an engine component is left out of the row. The pose is reset after the
    // change of parent, so that no old offset shifts it from its place.
    if (const auto* component = view.template As<engine::Component>()) {
        component->Self().SetParent(&row, engine::Keep::LocalPose);
        component->Self().ResetLocalPose();
    }
}

} // namespace

void BattleEntityLayout::Describe(engine::Schema<BattleEntityLayout>& schema) {
    using Layout = BattleEntityLayout;

    schema.Required("viewEneity", &Layout::viewEneity);
    schema.Required("entityName", &Layout::entityName);
    // The picture and the hero figure are optional because a layout uses just one of them:
    // SetEntity fills the first for a monster and the second for a hero.
    schema.Field("entitySprite", &Layout::entitySprite);
    schema.Field("uiHero", &Layout::uiHero);
    schema.Required("hearts", &Layout::hearts);
    schema.Required("overflowHeart", &Layout::overflowHeart);
    schema.Required("overflowHP", &Layout::overflowHP);
    schema.Required("traits", &Layout::traits);
    schema.Required("traitTooltipHolder", &Layout::traitTooltipHolder);
    schema.Required("effects", &Layout::effects);

    schema.Required("deck", &Layout::deck);
    schema.Required("discard", &Layout::discard);
    schema.Required("playedDiscard", &Layout::playedDiscard);
    schema.Required("hand", &Layout::hand);
    schema.Field("handCarosel", &Layout::handCarosel);
    schema.Field("handMinimisedOffset", &Layout::handMinimisedOffset);
    schema.Required("played", &Layout::played);
    schema.Required("deckPresent", &Layout::deckPresent);
    schema.Required("clonedPresent", &Layout::clonedPresent);

    schema.Required("quickIconPos", &Layout::quickIconPos);
    schema.Required("noAttackIconPos", &Layout::noAttackIconPos);
    schema.Required("iconQueue", &Layout::iconQueue);
    schema.Required("laneGroups", &Layout::laneGroups);
}

void BattleEntityLayout::OnEnabled() {
    localised.Follow();
}

void BattleEntityLayout::OnDisabled() {
    localised.Stop();
}

BattleCanvas& BattleEntityLayout::Screen() const {
    // Dereferenced without a test, so a layout has to sit somewhere below a BattleCanvas.
    return *Self().GetInParents<BattleCanvas>();
}

bool BattleEntityLayout::IsMonster() const {
    return m_entity && m_entity->IsMonster();
}

IBattleViewEntity* BattleEntityLayout::ViewEntity() {
    return viewEneity;
}

void BattleEntityLayout::SetEntity(BattleEntity* entity) {
    // Has to be stored before localised.Write, because WriteMonsterName reads the name through
    // m_entity and writes nothing without it.
    m_entity = entity;
    viewEneity->SetEntity(entity);

    if (const auto* monster = dynamic_cast<const MonsterBattleEntity*>(entity)) {
        entitySprite->SetSprite(AtlasCache::getAtlasSprite("monstersLargeColour", monster->SpriteName()));
        entitySprite->SetEnabled(entitySprite->GetSprite() != nullptr);
        localised.Write();
        return;
    }

    // Whatever is not a monster must be a hero here; a null entity is not allowed.
    const std::shared_ptr<Hero>& hero = entity->AsHero()->OrigHero();
    uiHero->SetHero(hero, {.hideClassClothes = true});
    entityName->SetText(hero->heroData()->heroName);
    // A hero's name keeps the locale stored with it, so the font is chosen for that one and not
    // for the language of the game.
    entityName->Self().Get<LocaleFontSwitcher>()->SetOverrideLocale(hero->heroData()->nameLocale);
}

void BattleEntityLayout::WriteMonsterName() {
    // A hero's name is written once in SetEntity and must not be replaced on a language change.
    if (IsMonster()) {
        entityName->SetText(m_entity->Name());
    }
}

void BattleEntityLayout::Cleanup(bool destroying) {
    viewEneity->Cleanup();

    for (Heart* heart : hearts->GetAllInChildren<Heart>()) {
        // The handlers are removed before the counter is reset, or a heart finishing late would
        // push it below zero. The hearts themselves stay as children and are used again.
        heart->completeCallback.RemoveAll(this);
        heart->Deactivate();
    }
    overflowHeart->SetActive(false);
    waiting_on_hearts = 0;

    if (!destroying) {
        // Tooltips are hidden while the badges still exist, since HideTraits finds them through
        // the children destroyed next.
        HideTraits();
        traits->DestroyChildren();
        effects->DestroyChildren();
    }
    if (handCarosel) {
        handCarosel->Cleanup();
    }

    // Waiting handlers are dropped without being called, so nothing from the old battle continues
    // in the next.
    for (engine::Event<>* callback :
         {&HandCallback, &DeckCallback, &CloneCallback, &GainCardCallback, &DiscardToDeckCallback,
          &DiscardCallback, &PlayedCallback, &DrawCallback, &HealthUpdatedCallback, &PresentedCallback}) {
        callback->Clear();
    }
    PresentSelectionCallback.Clear();
    selectedPresentCard = nullptr;
    present_sources.clear();
    handShrunk = true;
    was_caroselling = false;
}

void BattleEntityLayout::updateHP(int hp) {
    const HeartCount count = CountHearts(hp);
    overflowHeart->SetActive(count.overflow > 0);
    overflowHP->SetText(fmt::format("+{}", count.overflow));

    // Hearts are counted only when somebody already waits for the update, so the callback has to
    // be armed before this method is called.
    const bool awaited = HealthUpdatedCallback.IsArmed();
    int appearing = 0;
    for (int index = 0; index < hearts->ChildCount(); ++index) {
        Heart& heart = *hearts->Child(index)->Get<Heart>();
        const bool full = index < count.drawn;

        // CanAnimate is asked before SetHeart changes the heart, and the handler is in place
        // before the change starts.
        if (awaited && heart.CanAnimate(full)) {
            ++waiting_on_hearts;
            heart.completeCallback.Add(this, &BattleEntityLayout::HeartSettled);
        }
        // Each heart is told how many before it have begun to appear. If the first two return
        // true, the third receives 2.
        appearing += heart.SetHeart(full, appearing) ? 1 : 0;
    }

    if (awaited && waiting_on_hearts == 0) {
        // When no heart animates, one settled heart is simulated: the count goes from 0 to 1,
        // HeartSettled takes it back to 0, and the waiting side is still answered.
        ++waiting_on_hearts;
        After(0.0f, {this, &BattleEntityLayout::HeartSettled});
    }

    const HeroBattleEntity* hero = m_entity ? m_entity->AsHero() : nullptr;
    // Tested at each health update, so the award can be requested more than once for the same
    // hero. A layout without an entity is passed over.
    if (count.drawn >= AlchemistHearts && hero != nullptr && hero->IsOfClass("alchemist")) {
        AwardAchievement(AchievementID::WinQuestAlchemist);
    }
}

void BattleEntityLayout::HeartSettled() {
    if (--waiting_on_hearts == 0) {
        HealthUpdatedCallback.TakeAndFire();
    }
}

IBattleIconLaneGroup* BattleEntityLayout::getIconLaneGroup(int pos) {
    // The position becomes an index by subtracting FrontRow, so FrontRow itself reads entry 0. The
    // range is tested first because at() throws for an index outside the vector.
    return pos >= FrontRow && pos <= SelfLanes ? laneGroups.at(pos - FrontRow).Get() : nullptr;
}

IBattleIconHolder* BattleEntityLayout::getIconLane(DamageType type, int pos) {
    IBattleIconLaneGroup* group = getIconLaneGroup(pos);
    // An unknown position falls back to the front row, so callers need not test for a missing
    // group.
    return (group != nullptr ? group : getIconLaneGroup(FrontRow))->getLane(type, false);
}

IBattleIconHolder* BattleEntityLayout::QuickHolder() {
    return quickIconPos;
}

IBattleIconHolder* BattleEntityLayout::NoAttackHolder() {
    return noAttackIconPos;
}

IBattleIconHolder* BattleEntityLayout::IconQueue() {
    return iconQueue;
}

void BattleEntityLayout::AddTrait(const BattleTrait& trait) {
    PutInRow(trait.viewTrait, *traits);

    // The cells of the grid follow the size of the badges.
    if (auto* badge = trait.viewTrait.As<MonoBattleTrait>()) {
        // The size applies to the whole grid, so the badge added last decides it for all cells.
        traits->Get<engine::GridLayout>()->SetCellSize(badge->Self().Size());
        badge->HangTooltipBelow(traits);
    }
}

void BattleEntityLayout::AddEffect(const BattleEffect& effect) {
    PutInRow(effect.viewEffect, *effects);
}

std::vector<MonoBattleTrait*> BattleEntityLayout::Badges() const {
    std::vector<MonoBattleTrait*> badges;
    // Only direct children are looked at, and those without a badge are skipped.
    for (const engine::Node* child : traits->Children()) {
        if (auto* badge = child->Get<MonoBattleTrait>()) {
            badges.push_back(badge);
        }
    }
    return badges;
}

void BattleEntityLayout::MaximiseTraits(bool maximise) {
    for (MonoBattleTrait* badge : Badges()) {
        badge->Maximise(maximise);
        // Read after Maximise, so that the cells take the badge's new size and not the old one.
        traits->Get<engine::GridLayout>()->SetCellSize(badge->Self().Size());
    }
}

void BattleEntityLayout::ShowTraits() {
    for (MonoBattleTrait* badge : Badges()) {
        // With no badges the flag stays false, so ToggleTraits returns false and the next press
        // tries to show them again.
        showingTraits = true;
        badge->ShowTooltip(traitTooltipHolder);
    }
}

void BattleEntityLayout::HideTraits() {
    if (std::exchange(showingTraits, false)) {
        for (MonoBattleTrait* badge : Badges()) {
            badge->HideTooltip();
        }
    }
}

bool BattleEntityLayout::ToggleTraits() {
    if (showingTraits) {
        HideTraits();
    } else {
        ShowTraits();
    }
    return showingTraits;
}

} // namespace ostrel
