#pragma once

#include "battle/battle_fwd.h"
#include "battle/battle_icon_type.h"
#include "battle/battle_trait.h"
#include "battle/damage_type.h"
#include "content/expression.h"
#include "engine/core/event.h"
#include "interaction/input/navigable.h"

#include <string>

// The single things on the battle screen, as the rules see them. The rules hold views weakly, so the class
// behind each is an engine::Object. Whoever waits for a step adds to its callback and then starts it; the
// view fires that callback with `TakeAndFire` once the step is over, and never inside the call that started
// it. Times are in seconds at animation speed 1.
namespace ostrel {

class DungeonUIParticles;

using BattleCardCallback = engine::Event<const BattleCardPtr&>;
using EntityCardCallback = engine::Event<BattleEntity&, const BattleCardPtr&>;
using TraitCallback = engine::Event<const BattleTrait&>;

/// Anything that a token can fly out of.
class IBattleIconSpanwer {
public:
    virtual ~IBattleIconSpanwer() = default;
};

/// A place where tokens sit: a lane, a badge or another token.
class IBattleIconHolder {
public:
    virtual ~IBattleIconHolder() = default;

    virtual void Sort(float time, bool doFlip, float delay) = 0;
    virtual engine::Vec3 GetIndexPosition(int i) const = 0;
    virtual engine::Vec3 GetNextPosition() const = 0;
};

/// A physical, a magical and a third lane, with a temporary group for tokens in flight.
class IBattleIconLaneGroup {
public:
    virtual ~IBattleIconLaneGroup() = default;

    virtual IBattleIconHolder* getLane(DamageType type, bool fromTemp) = 0;
    virtual void MoveToGroup(DamageType type, IBattleIconLaneGroup& grp) = 0;
    virtual int NumOfType(DamageType type) const = 0;
    virtual void MoveAllToTemp() = 0;
    virtual void MoveAllToGroup(IBattleIconLaneGroup& grp) = 0;
    virtual void MoveAllTempToGroup(IBattleIconLaneGroup& grp) = 0;

    /// Ends in `IconsSortedCallback`.
    virtual void SortAndFlipAll(float time) = 0;

    engine::Event<> IconsSortedCallback;
};

/// Where a token is put, and where it comes from.
struct IconPlacement {
    IBattleIconHolder* holder = nullptr;
    engine::Vec2 offset{};

    /// Without one the token simply appears, and does not report settling.
    IBattleIconSpanwer* source = nullptr;

    /// -1 leaves the delay to the token's place in its holder.
    float delay = -1.0f;
};

/// The way of a launched token: it flies in `holder` and lands in `holder2`.
struct IconFlight {
    IBattleIconHolder* holder = nullptr;
    IBattleIconHolder* holder2 = nullptr;

    /// Its place in the volley, which staggers the flights.
    int index = 0;
    float yOffset = 0.0f;
};

/// A token. Each flight marks `Icon` as flown when it starts and ends in `HitCallback`.
class IBattleViewIcon : public IBattleIconSpanwer {
public:
    /// Drops the two hit callbacks. With a source it ends in `SettleCallback`.
    virtual void SetIcon(BattleEntity& owner, BattleIconType icon, const IconPlacement& placement) = 0;

    /// With a time above 0 it ends in `SettleCallback`.
    virtual void SetHolder(engine::Vec2 offset, IBattleIconHolder* holder, float time, float delay) = 0;

    /// An empty text hides the label.
    virtual void SetText(const std::string& txt, float offset) = 0;

    /// On landing it launches the token's sub-tokens and fires `VisualHitCallback`.
    virtual void Attack(const IconFlight& flight, bool noattack) = 0;
    virtual void Blocked(const IconFlight& flight) = 0;

    /// A block of everything holds its place, and only reports once `BlockSettle` has sent it back.
    virtual void Blocking(const IconFlight& flight, bool all) = 0;
    virtual void BlockSettle(IBattleIconHolder* holder) = 0;
    virtual void ScaleUp(float time) = 0;
    virtual void ScaleDown(float time) = 0;
    virtual void destroy() = 0;

    void ClearCallbacks() {
        SettleCallback.Clear();
        HitCallback.Clear();
        VisualHitCallback.Clear();
    }

    engine::Ref<BattleIcon> Icon;
    engine::Event<> SettleCallback;
    engine::Event<> HitCallback;
    engine::Event<> VisualHitCallback;
};

/// A battle card. It holds its card by `shared_ptr`; the card only refers back weakly.
class IBattleViewCard : public IBattleIconSpanwer, public INavigable {
public:
    virtual void SetCard(const BattleCardPtr& card) = 0;
    virtual bool ShowingFront() const = 0;
    virtual void ShowFront(float time) = 0;
    virtual void ShowBack(float time) = 0;
    virtual void destroy() = 0;
    virtual void ParseStickers() = 0;
    virtual void Freeze() = 0;
    virtual void Thaw() = 0;
    virtual void Confused(bool confused) = 0;
    virtual void Dragging(bool drag) = 0;

    virtual void EnableHighlight(bool enable) = 0;
    virtual void SetForceHighlight(bool force) = 0;
    virtual void SetCanHighlight(bool can) = 0;

    /// Lets the card grow when highlighted, except on phones and tablets.
    virtual void ResetScaleOnHighlight() = 0;
    virtual void HoverExit() = 0;
    virtual void HideTooltip() = 0;
    virtual void DisableTooltipScale() = 0;

    /// Ends in `burnCompleteCallback`.
    virtual void Burn() = 0;

    /// Greys the card out and lets it drop back onto the discard pile, after it was shown from there.
    virtual void ReturnToDiscard() = 0;

    // A view overrides these three to show its highlight and its arrows to match.
    virtual void SetOnClickCallback(BattleCardCallback callback) { OnClickCallback = std::move(callback); }

    virtual void SetOnArrowLeftClickCallback(BattleCardCallback callback) {
        OnArrowLeftClickCallback = std::move(callback);
    }

    virtual void SetOnArrowRightClickCallback(BattleCardCallback callback) {
        OnArrowRightClickCallback = std::move(callback);
    }

    void ClearArrowCallbacks() {
        SetOnArrowLeftClickCallback({});
        SetOnArrowRightClickCallback({});
    }

    void ClearCallbacks() {
        OnClickCallback.Clear();
        OnPointerDownCallback.Clear();
        OnPointerUpCallback.Clear();
    }

    // These five stand: they fire on every such input until they are replaced.
    BattleCardCallback OnClickCallback;
    BattleCardCallback OnArrowLeftClickCallback;
    BattleCardCallback OnArrowRightClickCallback;
    BattleCardCallback OnPointerDownCallback;
    BattleCardCallback OnPointerUpCallback;

    engine::Event<> burnCompleteCallback;
};

/// A fighter's portrait.
class IBattleViewEntity : public IBattleIconSpanwer {
public:
    virtual void SetEntity(BattleEntity* entity) = 0;
    virtual void Cleanup() = 0;

    /// Calls the fighter's `LaunchIcons` at the strike, and ends in `AttackSettledCallback`.
    virtual void Attack() = 0;
    virtual void Settle() = 0;
    virtual void SetExpression(Expression exp) = 0;
    virtual void SetParticles(DungeonUIParticles* particles) = 0;
    virtual void BattleVictory() = 0;
    virtual void BattleDefeat() = 0;

    engine::Event<> AttackSettledCallback;
};

/// A trait's badge. One that is also an `IBattleIconHolder` holds the tokens of its special.
class IBattleViewTrait : public IBattleIconSpanwer {
public:
    virtual void SetTrait(const BattleTrait& trait, bool maximised, BattleTrait::ShowDir dir) = 0;
    virtual void Punch() = 0;
    virtual void Destroy() = 0;

    /// Stands: fires whenever the player opens the tooltip.
    TraitCallback ExamineCallback;

    // These stand too, and when armed they fire in place of showing and hiding the tooltip.
    engine::Event<> ShowOverrideCallback;
    engine::Event<> HideOverrideCallback;
};

/// A lasting effect's plaque.
class IBattleViewEffect : public IBattleIconSpanwer {
public:
    virtual void SetEffect(const BattleEffect& effect) = 0;

    /// Ends in `PunchCompleteCallback`.
    virtual void Punch() = 0;
    virtual void Destroy() = 0;

    engine::Event<> PunchCompleteCallback;
};

/// The carousel that holds the hero's hand.
class IHandCarosel {
public:
    virtual ~IHandCarosel() = default;

    /// An index of -1 keeps the centre.
    virtual void Maximise(float time, int indexOverride) = 0;
    virtual void Minimise() = 0;

    /// A direction of 0 lays it out again at once.
    virtual void Page(int dir) = 0;
    virtual void RemoveCard(const BattleCard& card, bool sort) = 0;

    /// Stands.
    engine::Event<> onScroll;
};

} // namespace ostrel
