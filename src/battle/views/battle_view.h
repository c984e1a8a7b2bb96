#pragma once

#include "battle/battle_state.h"
#include "battle/views/battle_view_parts.h"

#include <optional>

namespace ostrel {

class IBossBarker;
class Prompt;

/// The battle screen as a whole, as the rules and the tutorial see it. Its callbacks work like those in
/// battle_view_parts.h. The screen owns every view that it makes.
class IBattleView {
public:
    virtual ~IBattleView() = default;

    virtual IBattleViewCard* instantiateCard() = 0;
    virtual IBattleViewIcon* instantiateIcon() = 0;
    virtual IBattleViewTrait* instantiateTrait() = 0;
    virtual IBattleViewEffect* instantiateEffect() = 0;
    virtual IEntityLayout* getHeroLayout() = 0;
    virtual IEntityLayout* getMonsterLayout() = 0;
    virtual IBossBarker* getBarker() = 0;

    /// Parks the view of a token that is no longer in use.
    virtual void AddIconToPool(BattleIcon& icon) = 0;

    /// Flies both decks in with `DeckFlyIn`, and at its end asks for NewTurn.
    virtual void Intro() = 0;

    /// Ends in `EndCompleteCallback`.
    virtual void EndBattle() = 0;

    /// Asks the manager for the state after the delay.
    virtual void SetState(BattleState state, float delay) = 0;

    /// Calls the manager's `ResolveSpecials` one frame later.
    virtual void DelayResolveSpecials(SpecialsStage stage) = 0;

    /// Ends in `debugCallback`.
    virtual void DebugHalt(float time) = 0;

    virtual void PresentFadeIn(float time, const std::optional<std::string>& submitStr,
                               const std::optional<std::string>& cancelStr) = 0;
    virtual void PresentFadeOut(float time) = 0;
    virtual void SetMessage(const std::string& msg, float speed, float autoHideDelay) = 0;
    virtual void HideMessage() = 0;
    virtual Prompt* ScrollPrompt() = 0;
    virtual void Screenshake(float shake, float time) = 0;
    virtual void ShowFountains() = 0;
    virtual void HideFountains() = 0;
    virtual void TraitToggleOverride(bool enalbe) = 0;

    virtual void UpdateFavour(int favour, bool forceDisableFavor) = 0;
    virtual IBattleIconSpanwer* FavourSpawner() = 0;

    /// Shows the monster's share of the gold rising, and ends in `ProfitCompleteCallback`.
    virtual void ProfitableGold(float start, float end) = 0;

    virtual bool IsTouch() const = 0;
    virtual bool IsMouseOrTouch() const = 0;

    /// While the favour panel is open, its options are listed in place of the cards.
    virtual void RebuildInputList(const BattleCardList& cards) = 0;
    virtual void ClearNavList() = 0;
    virtual void AddNav(INavigable* nav, bool andSelect) = 0;

    virtual void TapPlayCard(const BattleCardPtr& card) = 0;
    virtual void StartDrag(const BattleCardPtr& card) = 0;

    /// The card may be null.
    virtual void EndDrag(const BattleCardPtr& card) = 0;
    virtual void CancelDrag() = 0;
    virtual bool IsDragging() const = 0;

    // Firing either of these two clears the other.
    engine::Event<> PresentSubmitCallback;
    engine::Event<> PresentCancelCallback;

    engine::Event<> EndCompleteCallback;
    engine::Event<> ProfitCompleteCallback;
    engine::Event<> debugCallback;
};

} // namespace ostrel
