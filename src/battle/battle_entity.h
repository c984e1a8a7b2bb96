#pragma once

#include "battle/battle_card_group.h"
#include "battle/battle_effect.h"
#include "battle/battle_icon_type.h"
#include "battle/battle_state.h"
#include "battle/battle_trait.h"
#include "battle/damage_report.h"
#include "content/skill.h"
#include "engine/core/event.h"

#include <map>

namespace ostrel {

struct IconPlacement;

/// One side of a battle: its health, cards, traits and tokens. Each side has a twin without a screen, on
/// which every turn is played out before it is shown.
class BattleEntity : public engine::Object {
public:
    using DamageTakenCallback = engine::Event<BattleIconType>;

    /// As the rounds of a trait or an effect.
    static constexpr int WholeBattle = -1;

    BattleEntity(const BattleEntity&) = delete;
    BattleEntity& operator=(const BattleEntity&) = delete;
    ~BattleEntity() override;

    virtual std::string Name() const = 0;
    virtual std::string ToString() const = 0;

    /// Null for a monster. A twin is of the same kind as its parent.
    virtual HeroBattleEntity* AsHero() { return nullptr; }
    const HeroBattleEntity* AsHero() const { return const_cast<BattleEntity*>(this)->AsHero(); }
    bool IsHero() const { return AsHero() != nullptr; }
    bool IsMonster() const { return !IsHero(); }

    // These three are null outside a battle.
    BattleManager* BM() const { return m_bm; }
    IEntityLayout* Layout() const { return layout; }
    BattleEntity* Opponent() const;

    // Setting up and clearing away (battle_entity.cpp)

    void Setup();
    void DeckFlyIn(float time, float delay);
    void HideIcons();
    void Cleanup();
    virtual void Destroy();

    /// The battle only moves on while both sides are ready.
    bool ReadyToAdvance() const;
    std::string AdvanceState() const;

    /// A lock names the state that it is for, but any lock holds back every state.
    void AddStateLock(BattleState state);
    void RemoveStateLock(BattleState state);
    void ready() { ready_to_advance = true; }

    // Health

    int Health() const { return std::max(HealthActual(), 0); }
    int HealthActual() const { return m_health - m_damage; }
    int TurnStartHealth() const { return start_of_turn_hp; }
    int StartMaxHP() const { return start_of_turn_hp_max; }
    bool Alive() const;

    /// Alive, and with a card left somewhere.
    bool AliveCards() const;

    void TakeDamage(int dmg, DamageType type, DamageSource source = {});

    /// Moves the hearts as a token lands, ahead of the damage itself.
    void TakeVisualDamage(int dmg, BattleIconType type);

    /// There is no ceiling: healing an unhurt fighter adds hearts.
    void Heal(int dmg, bool registerHeal);
    void SetHealth(int hp);
    void StartOfStep() { start_of_step_hp = HealthActual(); }

    // Traits and effects

    virtual bool HasTrait(Trait trait) const;

    /// For the traits that only work some of the time.
    virtual bool HasActiveTrait(Trait trait) const;
    engine::Ref<IBattleViewTrait> GetBattleViewTrait(Trait trait) const;

    /// Lasts for this turn and `rounds` more.
    void AddBonusTrait(Trait trait, int rounds);
    void RemoveBonusTrait(Trait trait);
    void RecordStartingTraits();
    bool StartedWithTrait(Trait trait) const;

    void AddEffect(BattleEffect effect);

    /// Suffers the next lasting effect of this turn; false when none is left.
    bool CheckEffects();

    // Cards and turns (battle_entity_turn.cpp)

    virtual int SkillLevel(Skill) const { return 0; }

    /// The cards of a skill from index `start` up to but not including `levels`.
    virtual BattleCardList GetCardData(Skill skill, int levels, int start) const = 0;

    /// Answers the cards of the new levels, which the caller puts into a pile.
    BattleCardList AddSkill(Skill skill, int levels);
    void InstantiateCard(const BattleCardPtr& card);

    virtual void NewTurn();
    void EndOfTurn();

    /// Has the discard pile shuffled into the deck, and then goes on.
    void RefillDeck(std::function<void()> then);

    /// Refills first when the deck has fewer than `wanted` cards and there is a discard pile.
    void EnsureDeck(int wanted, std::function<void()> then);

    /// Null when nothing was played.
    virtual BattleCardPtr PlayCard(BattleCardPtr card, bool force);
    void parseCard(BattleCard& card);
    void ReplaceCard();
    void AddBonusAction(CardActionPtr action);

    /// The action goes along with the card that is played next.
    void AddFavourAction(CardActionPtr act);

    // Each of these ends in `DiscardCallback`.
    void DiscardPlayed();
    void DiscardCard(BattleCardPtr card);
    void DiscardHand();

    /// A twin answers with its parent's.
    const BattleCardPtr& CurrentCard() const { return Root().cards.played; }
    virtual bool isConcealed() const { return false; }
    bool isQuick() const;
    bool isReplaying() const;
    bool CardRevealed() const { return card_revealed; }

    /// Takes effect next turn.
    void NoAttack() { no_attack_next_turn = true; }
    bool CannotAttack() const { return no_attack; }

    // Tokens (battle_entity_tokens.cpp)

    BattleIcon* getIcon();
    void spawnIcons(const CardActionSet& set, IBattleIconSpanwer* source);

    /// Sends off the tokens of the attack that is under way.
    void LaunchIcons();

    /// `from` is the view of the token that they hung on, if any.
    void LaunchIcons(const std::vector<BattleIcon*>& icons, IBattleViewIcon* from);
    void WaitForIconToSettle(BattleIcon* icon);
    void IconSettled(BattleIcon* icon);
    void SettleBlockAlls();
    void CleanupQuickIcon();

    /// Swaps the front row with another.
    void FlipIconLanes(BattleIconState presentState, int toPromote);
    void ClearIcons();

    // Attacks (battle_entity_attack.cpp)

    bool CanAttack() const { return !attack_icons.empty(); }
    void Attack(bool quick);

    /// Spends this side's blocks against one attack of the other.
    void SpendBlocks(CardAction& act);
    void ResolveActions(bool quick, int i = 0);
    void ResolveBlockPerActions(int i = 0);
    void WaitForAction(CardActionPtr act);

    /// With an index, the action after it in the list is started.
    void ActionComplete(const CardAction& act, bool quick = false, int i = -1);

    /// Executes an action that is in no list, and waits for it.
    void ExecuteAndWait(const CardActionPtr& act);
    void ClearActions();

    // Specials and the twin (battle_entity_specials.cpp)

    struct SpecialOptions {
        /// Joins the actions of the played card instead of running by itself.
        bool addAsBonus = false;
        bool parseBonuses = false;

        /// Once in a battle instead of once in a turn.
        bool singleton = false;
    };

    /// True when a trait has fired that the caller must apply.
    bool CheckSpecials(SpecialsStage stage);
    bool CanTrigger(Trait trait) const;

    /// False when the trait has no action.
    bool SetSpecial(Trait trait, SpecialOptions options);
    bool HasCurrentSpecial() const { return current_special != nullptr; }

    /// On the screen it ends in `SpecialsCallback`; on a twin it is over at once.
    void ApplySpecials();

    void SetPrecalcEntity(std::unique_ptr<BattleEntity> twin);
    BattleEntity* Twin() const { return precalc.get(); }
    bool IsPrecalc() const { return parent != nullptr; }
    void UpdateFromParent();

    BattleCardGroup cards{*this};

    /// Stays after the card is discarded, and even after it is burned.
    BattleCardPtr lastPlayed;

    // The tallies of this turn.
    DamageReport damageDealt;
    DamageReport damageTaken;
    DamageReport damageBlocked;
    int total_heals = 0;
    int cards_drawn = 0;
    int start_hand_size = 0;
    int played_hand_size = 0;
    bool blockWasBrokenThrough = false;

    std::vector<BattleTrait> Traits;
    std::vector<BonusTrait> BonusTraits;
    std::vector<BattleEffect> effects;
    std::vector<BattleIcon*> all_icons;

    /// The tokens that wait for a later attack.
    std::vector<BattleIcon*> icon_queue;
    BattleIconState icon_presenting = BattleIconState::None;

    engine::Event<> iconSettledCallback;
    engine::Event<> DiscardCallback;
    engine::Event<> SpecialsCallback;
    engine::Event<> IconsFlippedCallback;

    /// Stands.
    DamageTakenCallback OnVisualTakeDamageCallback;

protected:
    explicit BattleEntity(BattleManager* bm);

    void BindLayout(IEntityLayout* shown);
    void BindHeadlessLayout();
    IBattleView& View() const;

    /// The real fighter: the parent of a twin, and otherwise this one.
    const BattleEntity& Root() const { return parent != nullptr ? *parent : *this; }

    virtual std::vector<Trait> getEnityTraits() const = 0;

    /// An override first puts its cards into the deck.
    virtual void FillDeck();
    virtual void newTurnDeckFill();
    virtual void newTrunStep2();
    int BonusSkillLevels(Skill skill) const;

    int m_health = 0;
    bool ready_to_advance = true;

private:
    struct HeadlessViews;
    struct TokenRoute;
    struct Volley;

    void PopulateTraits();
    void ShowTrait(BattleTrait& trait, bool maximised);
    void ResizeTraits();
    void CountDownBonusTraits();
    void showFountains();
    void hideFountains();
    void FreeTokens();

    void playedCallback() { waiting_on_card = false; }
    void discardPlayedCallback() { DiscardCallback.TakeAndFire(); }
    void PrepareAction(const CardActionPtr& action, bool isBonus);
    void SpendQueue(const CardActionPtr& act);
    void CountDownQueue();

    TokenRoute RouteOf(const CardAction& action, IBattleIconSpanwer* source);
    void SortIntoList(const CardActionPtr& action, IBattleIconSpanwer* source);
    void SpawnQuickIcon(CardAction& action, IBattleIconSpanwer* source);
    void SpawnOwnIcons(const CardActionPtr& action, const TokenRoute& route);
    void SpawnIcon(const CardActionPtr& action, const TokenRoute& route, IBattleIconSpanwer* source);
    void AdoptIcon(BattleIcon* icon, CardAction& action, std::vector<BattleIcon*>& list);
    void HangSubIcons(BattleIcon& icon, int count, const CardActionPtr& action);
    void QueueIcon(BattleIcon* icon, const CardActionPtr& action, IBattleIconSpanwer* source, int index);
    void LaunchIcon(BattleIcon& icon, Volley& volley);
    void LaunchBlockedIcon(BattleIcon& icon, Volley& volley);
    void AwaitFlight(BattleIcon* icon);
    void AllBlocker(BattleIcon* icon) { blocking_alls.push_back(icon); }

    bool Fire(Trait trait, bool condition, SpecialOptions options);
    bool CheckCalculationSpecials(SpecialsStage stage);
    void CheckWoundSpecials();
    void CheckBlockSpecials();
    void CheckEndTurnSpecials();
    void executeSpecial();

    engine::Ref<BattleManager> m_bm;
    engine::Ref<IEntityLayout> layout;
    std::unique_ptr<HeadlessViews> headless;
    std::unique_ptr<BattleEntity> precalc;
    BattleEntity* parent = nullptr;

    int m_damage = 0;
    int start_of_turn_hp = 0;
    int start_of_turn_hp_max = 0;
    int start_of_step_hp = 0;
    bool card_revealed = false;
    bool no_attack = false;
    bool no_attack_next_turn = false;
    std::size_t effect_index = 0;
    std::map<Skill, int> BonusSkills;

    std::vector<Trait> starting_traits;
    std::vector<Trait> triggered_traits;
    std::vector<Trait> singleton_triggered_traits;
    CardActionPtr current_special;
    int showoffCount = 0;
    int spellswordCount = 0;

    std::shared_ptr<CardActionSets> currentActions;
    std::vector<CardActionPtr> bonusActions;
    std::vector<CardActionPtr> favourActions;
    std::vector<CardActionPtr> quick_actions;
    std::vector<CardActionPtr> attack_actions;
    std::vector<CardActionPtr> block_actions;
    std::vector<CardActionPtr> block_per_actions;

    BattleIcon* quickicon = nullptr;
    BattleIcon* noattackicon = nullptr;
    BattleIcon* last_icon = nullptr;
    std::vector<BattleIcon*> quick_icons;
    std::vector<BattleIcon*> attack_icons;
    std::vector<BattleIcon*> block_icons;
    std::vector<BattleIcon*> special_icons;
    std::vector<BattleIcon*> blocking_alls;
    const std::vector<BattleIcon*>* attacking_icons = &attack_icons;

    bool waiting_on_card = false;
    std::vector<BattleIcon*> waiting_on_icons;
    std::vector<CardActionPtr> waiting_on_actions;
    std::vector<BattleState> state_locks;
};

} // namespace ostrel
