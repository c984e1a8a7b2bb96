/*
 * Gives a battle two sides and a queue of delayed steps in place of a real screen. The battle
 * calls the overrides, which change some state at once and put off their reports; a test calls
 * Advance to let those reports through. The test then reads the public counters and each side's
 * `choice`, and answers for the player with Pick, Submit or Cancel. Both sides queue their steps
 * on the one screen, so they share its frames and its jitter.
 */
#pragma once

#include "battle/views/battle_view.h"
#include "battle/views/default_views.h"
#include "engine/core/random.h"

namespace ostrel {

class TestBattleView;

/// One side of a `TestBattleView`.
class TestLayout final : public DefaultEntityLayout {
public:
    /// Cards that wait for the player's answer.
    struct Choice {
        // Passed back to PresentSelectionCallback along with the answer.
        BattleEntity* source = nullptr;
        BattleCardList cards;
        PresentOptions options;
    };

    explicit TestLayout(TestBattleView& screen);
    // Defined in the source file, where Portrait and Lanes are complete types, as destroying their
    // unique_ptr members requires.
    ~TestLayout() override;

    // Like Submit and Cancel, needs `choice` to hold a value. An index outside its cards throws.
    void Pick(int index);
    void Submit();
    void Cancel();

    IBattleViewEntity* ViewEntity() override;
    void SetEntity(BattleEntity* shown) override;
    void Cleanup(bool destroying) override;

    void SortDeck(float time, float delay, float xOffset) override;
    void ShowTopCard() override { ++topCardsShown; }
    void SortHand(float time, float delay, const BattleCardList* partialHand) override;
    bool ShowHand(float time, const BattleCardList* partialHand) override;
    bool HideHand(float time, bool force) override;

    void updateHP(int hp) override;
    bool IsWaitingOnHearts() const override { return waitingOnHearts; }

    void PlayCard(const BattleCardPtr& card, float time, bool concealed) override;
    void DiscardCard(const BattleCardPtr& card) override;
    void DrawCard(const BattleCardPtr& card, float delay) override;
    void GainCard(const BattleCardPtr& card) override;
    void CloneCard(IBattleViewCard* origCard, IBattleViewCard* card) override;
    void StealCard(IBattleViewCard* card) override;
    void DiscardToDeck(float time) override;

    IBattleIconLaneGroup* getIconLaneGroup(int pos) override;

    void PresentCards(BattleEntity& sourceEntity, BattleCardList cards, PresentOptions options) override;
    void HidePresent(BattleEntity& sourceEntity, BattleCardList cards, HidePresentOptions options) override;
    void SortPresentCards(BattleCardList cards, float time, float delay, bool hide) override;
    // The last card selected wins; PresentCards clears it and HidePresent takes it.
    void PresentCardSelected(const BattleCardPtr& card) override { selected = card; }

    // Empty until the step queued by PresentCards has run, so a test must advance before it
    // answers. An answer or Cleanup empties it again.
    std::optional<Choice> choice;
    // Runs on from entity to entity, unlike cardsGained, which SetEntity puts back to 0.
    int topCardsShown = 0;

    /// By cloning and by new skills.
    int cardsGained = 0;

private:
    class Portrait;
    class Lanes;

    void Answer(bool cancelled);

    TestBattleView& screen;
    std::unique_ptr<Portrait> portrait;
    std::unique_ptr<Lanes> lanes;
    BattleCardPtr selected;
    // The number of hearts, not the hp, so that updateHP can tell whether the picture changes.
    int heartsDrawn = 0;
    bool waitingOnHearts = false;
    bool handShown = false;
};

/// A battle screen that draws nothing but otherwise behaves like the real one: it reports every step on a
/// later frame, refills decks and launches tokens.
class TestBattleView final : public engine::Object, public IBattleView {
public:
    explicit TestBattleView(BattleManager& manager);
    ~TestBattleView() override;

    /// Does the action at the end of a later frame, unless its owner is gone by then.
    void Later(const engine::Object* owner, std::function<void()> action);
    void FireLater(const engine::Object* owner, engine::Event<>& callback);

    /// Ends a frame.
    void Advance();
    // Stays false while jitter holds a step back, so advancing until it is true plays out whole
    // chains. Ask between frames: during Advance, steps may still be waiting in `running`.
    bool IsIdle() const { return pending.empty(); }

    /// Destroys a view that this screen made.
    void Release(const engine::Object* view);

    IBattleViewCard* instantiateCard() override;
    IBattleViewIcon* instantiateIcon() override;
    IBattleViewTrait* instantiateTrait() override;
    IBattleViewEffect* instantiateEffect() override;
    IEntityLayout* getHeroLayout() override { return &heroLayout; }
    IEntityLayout* getMonsterLayout() override { return &monsterLayout; }
    IBossBarker* getBarker() override { return nullptr; }
    void AddIconToPool(BattleIcon& icon) override;

    void Intro() override;
    void EndBattle() override;
    void SetState(BattleState state, float delay) override;
    void DelayResolveSpecials(SpecialsStage stage) override;
    void DebugHalt(float) override { FireLater(this, debugCallback); }
    void ProfitableGold(float, float) override { FireLater(this, ProfitCompleteCallback); }
    void TapPlayCard(const BattleCardPtr& card) override;

    void PresentFadeIn(float, const std::optional<std::string>&, const std::optional<std::string>&) override {
    }
    void PresentFadeOut(float) override {}
    void SetMessage(const std::string&, float, float) override {}
    void HideMessage() override {}
    Prompt* ScrollPrompt() override { return nullptr; }
    void Screenshake(float, float) override {}
    void ShowFountains() override {}
    void HideFountains() override {}
    void TraitToggleOverride(bool) override {}
    void UpdateFavour(int, bool) override {}
    IBattleIconSpanwer* FavourSpawner() override { return &favourPanel; }
    bool IsTouch() const override { return touch; }
    bool IsMouseOrTouch() const override { return true; }
    void RebuildInputList(const BattleCardList&) override {}
    void ClearNavList() override {}
    void AddNav(INavigable*, bool) override {}
    void StartDrag(const BattleCardPtr&) override {}
    void EndDrag(const BattleCardPtr&) override {}
    void CancelDrag() override {}
    bool IsDragging() const override { return false; }

    // Both sides are built before `pending` and the other private members, so their constructors
    // may keep the reference to this screen but must not queue steps. They also outlive those
    // members.
    TestLayout heroLayout{*this};
    TestLayout monsterLayout{*this};
    bool touch = false;

    /// Each step takes up to this many frames longer, so that they end in any order.
    int jitter = 0;
    engine::Random timing;

    // Views made less those ended through destroy(). Views dropped by EndBattle stay counted.
    int cardViews = 0;
    int cardsBurned = 0;
    // Counts every badge ever made; destroying one does not lower it.
    int badgesMade = 0;
    int effectViewsMade = 0;

private:
    struct Pending {
        // Advances still to sit out; at 0 the step runs on the next one.
        int frames = 0;
        engine::LifeWatch owner;
        std::function<void()> action;
    };

    template <class View>
    View* Make(std::vector<std::unique_ptr<engine::Object>>& owned);

    // Must outlive this screen, whose destructor still calls it.
    BattleManager& manager;
    IBattleIconSpanwer favourPanel;
    std::vector<Pending> pending;
    std::vector<Pending> running;
    std::vector<std::unique_ptr<engine::Object>> battleViews;
    // Apart from battleViews because these must survive EndBattle, which clears that list.
    std::vector<std::unique_ptr<engine::Object>> iconViews;
    std::vector<std::unique_ptr<engine::Object>> released;
};

} // namespace ostrel
