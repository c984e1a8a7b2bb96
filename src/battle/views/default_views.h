/*
 * Lets the battle rules run against the usual view interfaces where no screen is drawn. Commands
 * have empty bodies, and questions get a fixed answer, whatever was called before. The exceptions
 * are the layout's fighter, which is stored and given back, and the entity view's attack, which
 * reports at once. Code that runs on these views has to cope with null holders and cannot wait for
 * a step whose callback stays silent.
 */
#pragma once

#include "battle/views/entity_layout.h"

// Views that show nothing and never call back. The twins that predict a turn have these.
namespace ostrel {

/// The one headless view that does call back: its attack settles at once.
class DefaultViewEntity : public engine::Object, public IBattleViewEntity {
public:
    void SetEntity(BattleEntity*) override {}
    void Cleanup() override {}
    // The callback fires inside this call, so the waiter has to be added before the attack starts;
    // one added afterwards hears nothing of it. `LaunchIcons` is not called from here, so this
    // view sets no tokens flying.
    void Attack() override { AttackSettledCallback.TakeAndFire(); }
    void Settle() override {}
    void SetExpression(Expression) override {}
    void SetParticles(DungeonUIParticles*) override {}
    void BattleVictory() override {}
    void BattleDefeat() override {}
};

// A token that does not move. Flights end without `HitCallback` or `VisualHitCallback`, and
// neither a source nor a time above 0 leads to `SettleCallback`.
class DefaultViewIcon : public engine::Object, public IBattleViewIcon {
public:
    void SetIcon(BattleEntity&, BattleIconType, const IconPlacement&) override {}
    void SetHolder(engine::Vec2, IBattleIconHolder*, float, float) override {}
    void SetText(const std::string&, float) override {}
    void Attack(const IconFlight&, bool) override {}
    void Blocked(const IconFlight&) override {}
    void Blocking(const IconFlight&, bool) override {}
    void BlockSettle(IBattleIconHolder*) override {}
    void ScaleUp(float) override {}
    void ScaleDown(float) override {}
    void destroy() override {}
};

// It does not derive from `IBattleIconHolder`, so a `dynamic_cast` from this badge to a holder
// gives null, and the tokens of a special have no place on it.
class DefaultViewTrait : public engine::Object, public IBattleViewTrait {
public:
    void SetTrait(const BattleTrait&, bool, BattleTrait::ShowDir) override {}
    void Punch() override {}
    void Destroy() override {}
};

class DefaultViewEffect : public engine::Object, public IBattleViewEffect {
public:
    void SetEffect(const BattleEffect&) override {}
    void Punch() override {}
    void Destroy() override {}
};

class DefaultyViewCard : public engine::Object, public IBattleViewCard {
public:
    void SetCard(const BattleCardPtr&) override {}
    // No face is tracked: the answer stays false even after `ShowFront`.
    bool ShowingFront() const override { return false; }
    void ShowFront(float) override {}
    void ShowBack(float) override {}
    void destroy() override {}
    void ParseStickers() override {}
    void Freeze() override {}
    void Thaw() override {}
    void Confused(bool) override {}
    void Dragging(bool) override {}
    void EnableHighlight(bool) override {}
    void SetForceHighlight(bool) override {}
    void SetCanHighlight(bool) override {}
    void ResetScaleOnHighlight() override {}
    void HoverExit() override {}
    void HideTooltip() override {}
    void DisableTooltipScale() override {}
    void Burn() override {}
    void ReturnToDiscard() override {}

    engine::Vec3 ScreenPosition() const override { return {}; }
    void OnNavFocus() override {}
    void OnNavDefocus() override {}
    bool IsActive() const override { return false; }
};

class DefaultEntityLayout : public engine::Object, public IEntityLayout {
public:
    BattleEntity* Entity() const override;
    void SetEntity(BattleEntity* shown) override;
    // Points at a member, so it is not null and stays valid as long as the layout lives.
    IBattleViewEntity* ViewEntity() override { return &viewEntity; }
    void Cleanup(bool) override {}

    void AddCardToDeck(IBattleViewCard*, float) override {}
    void SpawnCardToDeck(IBattleViewCard*, float) override {}
    void SpawnCardToHand(IBattleViewCard*, float) override {}
    void SetCardOrder(IBattleViewCard*, int) override {}
    void SortDeck(float, float, float) override {}
    void ShowTopCard() override {}

    void SortHand(float, float, const BattleCardList*) override {}
    bool ShowHand(float, const BattleCardList*) override { return true; }
    // False tells the caller that no `HandCallback` will follow, so there is nothing to wait for.
    bool HideHand(float, bool) override { return false; }
    IHandCarosel* HandCarosel() override { return nullptr; }
    void Caroselling() override {}
    void StoppedCaroselling() override {}
    bool WasCaroselling() const override { return false; }

    void updateHP(int) override {}
    // `updateHP` sets no heart moving here, so a caller that asks first does not wait for
    // `HealthUpdatedCallback`.
    bool IsWaitingOnHearts() const override { return false; }

    void PlayCard(const BattleCardPtr&, float, bool) override {}
    void DiscardCard(const BattleCardPtr&) override {}
    void DrawCard(const BattleCardPtr&, float) override {}
    void GainCard(const BattleCardPtr&) override {}
    void CloneCard(IBattleViewCard*, IBattleViewCard*) override {}
    void PresentClone(IBattleViewCard*, float) override {}
    void StealCard(IBattleViewCard*) override {}
    void DiscardToDeck(float) override {}

    // Null goes with `DefaultViewIcon`, whose methods ignore the holder they are given. A caller
    // must check the pointer before asking a holder for a position.
    IBattleIconHolder* getIconLane(DamageType, int) override { return nullptr; }
    IBattleIconLaneGroup* getIconLaneGroup(int) override { return nullptr; }
    IBattleIconHolder* QuickHolder() override { return nullptr; }
    IBattleIconHolder* NoAttackHolder() override { return nullptr; }
    IBattleIconHolder* IconQueue() override { return nullptr; }

    void AddTrait(const BattleTrait&) override {}
    void AddEffect(const BattleEffect&) override {}
    bool ToggleTraits() override { return false; }
    void ShowTraits() override {}
    void HideTraits() override {}
    void MaximiseTraits(bool) override {}
    bool IsShowingTraits() const override { return false; }

    // Neither `PresentedCallback` nor `PresentSelectionCallback` fires, so no choice comes out of
    // this layout.
    void PresentCards(BattleEntity&, BattleCardList, PresentOptions) override {}
    void HidePresent(BattleEntity&, BattleCardList, HidePresentOptions) override {}
    void SortPresentCards(BattleCardList, float, float, bool) override {}
    void PresentCardSelected(const BattleCardPtr&) override {}

private:
    // `Cleanup` leaves this set; it changes only through `SetEntity`.
    engine::Ref<BattleEntity> entity;
    DefaultViewEntity viewEntity;
};

} // namespace ostrel
