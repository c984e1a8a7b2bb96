#include "battle/battle_entity.h"

#include "battle/actions/card_action.h"
#include "battle/battle_card.h"
#include "battle/battle_icon.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "battle/views/battle_view.h"
#include "battle/views/default_views.h"

namespace ostrel {

namespace {

/// With this many traits or more, the badges are shown small.
constexpr std::size_t CrowdedTraitCount = 5;
constexpr float HideIconSeconds = 0.3f;

// Serves both trait lists, const or not. The pointer leads into the list itself, so it is good
// only until the list grows or loses an element.
template <class List>
auto* FindTrait(List& list, Trait trait) {
    const auto found = std::ranges::find(list, trait, &BattleTrait::trait);
    return found != list.end() ? &*found : nullptr;
}

} // namespace

/// They show nothing, so one of each kind serves all of a twin's traits and effects.
struct BattleEntity::HeadlessViews {
    DefaultEntityLayout layout;
    DefaultViewTrait trait;
    DefaultViewEffect effect;
};

BattleEntity::BattleEntity(BattleManager* bm) : m_bm(bm) {}

BattleEntity::~BattleEntity() {
    FreeTokens();
}

void BattleEntity::BindLayout(IEntityLayout* shown) {
    layout = shown;
    layout->SetEntity(this);
}

void BattleEntity::BindHeadlessLayout() {
    // The fighter owns these views, so they last as long as it does and `layout` can point into
    // them.
    headless = std::make_unique<HeadlessViews>();
    BindLayout(&headless->layout);
}

IBattleView& BattleEntity::View() const {
    return *m_bm->View();
}

BattleEntity* BattleEntity::Opponent() const {
    // There is no opponent until both fighters exist, nor after `Destroy` has cleared `m_bm`.
    if (!m_bm || !m_bm->hero || !m_bm->monster) {
        return nullptr;
    }

    BattleEntity* hero = m_bm->hero.get();
    BattleEntity* other = IsHero() ? m_bm->monster.get() : hero;
    // The manager holds the real fighters, so a twin takes the other side's twin and the two
    // worlds stay apart.
    return IsPrecalc() ? other->Twin() : other;
}

void BattleEntity::Setup() {
    PopulateTraits();
    FillDeck();
}

void BattleEntity::DeckFlyIn(float time, float delay) {
    // This must come before the lock: with no cards to sort, nothing would be left to release it.
    if (cards.deck.empty()) {
        return;
    }

    AddStateLock(BattleState::Setup);
    // Registered before the sort starts, so that its end cannot be missed.
    layout->DeckCallback.Add(this, [this] { RemoveStateLock(BattleState::Setup); });
    layout->SortDeck(time, delay, 0.0f);
}

void BattleEntity::HideIcons() {
    for (const BattleIcon* icon : all_icons) {
        icon->viewIcon->ScaleDown(HideIconSeconds);
    }
}

void BattleEntity::Cleanup() {
    if (layout) {
        // The layout has to be cleaned up here, because `Destroy` below drops the pointer to it.
        layout->Cleanup(false);
    }

    cards.Cleanup();
    effects.clear();
    ClearActions();
    // Naming the class calls this version even if a derived class overrides it.
    BattleEntity::Destroy();
}

// Afterwards `layout` and `m_bm` are null, so methods that use them untested, such as `TakeDamage`
// and `View`, must not be called any more.
void BattleEntity::Destroy() {
    FreeTokens();
    m_bm = nullptr;
    layout = nullptr;
    precalc = nullptr;
    parent = nullptr;

    iconSettledCallback.Clear();
    DiscardCallback.Clear();
    SpecialsCallback.Clear();

    BonusSkills.clear();
    Traits.clear();
    BonusTraits.clear();
    triggered_traits.clear();
    singleton_triggered_traits.clear();
}

bool BattleEntity::ReadyToAdvance() const {
    // One lock, card, icon or action still outstanding is enough to hold the fighter back.
    return ready_to_advance && state_locks.empty() && !waiting_on_card && waiting_on_icons.empty() &&
           waiting_on_actions.empty();
}

std::string BattleEntity::AdvanceState() const {
    // These are the five conditions of `ReadyToAdvance` in the same order, so the output shows
    // which one is holding things up.
    return fmt::format("{} {} {} {} {}", ready_to_advance, state_locks.size(), waiting_on_card,
                       waiting_on_icons.size(), waiting_on_actions.size());
}

void BattleEntity::AddStateLock(BattleState state) {
    // A state is locked at most once. Locks are not counted, so a single `RemoveStateLock` frees
    // the state however often it was added.
    if (std::ranges::count(state_locks, state) == 0) {
        state_locks.push_back(state);
    }
}

void BattleEntity::RemoveStateLock(BattleState state) {
    std::erase(state_locks, state);
}

bool BattleEntity::Alive() const {
    // At no health a fighter still lives with `Withstand`, or with `Tenacious` if its condition
    // holds.
    return HealthActual() > 0 || HasTrait(Trait::Withstand) || HasActiveTrait(Trait::Tenacious);
}

bool BattleEntity::AliveCards() const {
    // A real fighter is also out once its deck, discard pile, hand and played card are all gone. A
    // twin is not judged by its cards.
    return Alive() && (IsPrecalc() || !cards.IsEmpty());
}

void BattleEntity::TakeDamage(int dmg, DamageType type, DamageSource source) {
    m_damage += dmg;
    layout->updateHP(Health());

    // Damage of type `None` lowers health but stays out of the totals in `damageTaken`.
    if (type != DamageType::None) {
        damageTaken.AddDamage(dmg, type, source);
    }
}

void BattleEntity::TakeVisualDamage(int dmg, BattleIconType type) {
    // Only the number on show changes here. The real damage is booked by `TakeDamage`, and this
    // figure is lowered separately.
    start_of_step_hp -= dmg;
    layout->updateHP(start_of_step_hp);

    if (dmg > 0) {
        OnVisualTakeDamageCallback.Fire(type);
    }
}

void BattleEntity::Heal(int dmg, bool registerHeal) {
    const int amount = std::max(dmg, 0);
    // Healing first mends damage, and the rest raises `m_health`. With 3 damage, healing 5 mends 3
    // and adds 2. With 8 damage it mends 5 and adds nothing. A negative amount has become 0 above,
    // which also keeps the bounds of the clamp in order.
    const int mended = std::clamp(m_damage, 0, amount);
    m_damage -= mended;
    m_health += amount - mended;

    if (registerHeal) {
        ++total_heals;
    }
    layout->updateHP(Health());
}

void BattleEntity::SetHealth(int hp) {
    // The damage stays on record, so it is added on top: setting 10 with 4 damage stores 14.
    m_health = hp + m_damage;
    layout->updateHP(Health());
}

bool BattleEntity::HasTrait(Trait trait) const {
    return FindTrait(Traits, trait) != nullptr || FindTrait(BonusTraits, trait) != nullptr;
}

bool BattleEntity::HasActiveTrait(Trait trait) const {
    // Only these two traits have a condition. For any other the answer is false, even if the
    // fighter has it, so `HasTrait` is the one to ask.
    switch (trait) {
    case Trait::Tenacious:
        return start_of_turn_hp > 1 && HasTrait(trait);
    case Trait::Fury:
        // With a maximum of 10 at the start of the turn, this holds at 5 health or less.
        return Health() <= start_of_turn_hp_max / 2 && HasTrait(trait);
    default:
        return false;
    }
}

engine::Ref<IBattleViewTrait> BattleEntity::GetBattleViewTrait(Trait trait) const {
    // The fighter's own trait comes before a bonus one of the same kind.
    const BattleTrait* held = FindTrait(Traits, trait);
    if (held == nullptr) {
        held = FindTrait(BonusTraits, trait);
    }
    return held != nullptr ? held->viewTrait : nullptr;
}

void BattleEntity::PopulateTraits() {
    const std::vector<Trait> own = getEnityTraits();
    for (const Trait trait : own) {
        // Compares the full count, not `Traits`, which is still growing in this loop. Four traits
        // are shown large, five small.
        ShowTrait(Traits.emplace_back(trait), own.size() < CrowdedTraitCount);
    }
}

void BattleEntity::ShowTrait(BattleTrait& trait, bool maximised) {
    if (headless) {
        // One shared view is enough, and neither the battle view nor the layout is involved.
        trait.viewTrait = &headless->trait;
        return;
    }

    trait.viewTrait = View().instantiateTrait();
    trait.viewTrait->SetTrait(trait, maximised,
                              IsHero() ? BattleTrait::ShowDir::Left : BattleTrait::ShowDir::Right);

    if (trait.trait == Trait::Fountains) {
        trait.viewTrait->ShowOverrideCallback.Add(this, &BattleEntity::showFountains);
        trait.viewTrait->HideOverrideCallback.Add(this, &BattleEntity::hideFountains);
    }
    layout->AddTrait(trait);
}

void BattleEntity::showFountains() {
    if (View().IsMouseOrTouch()) {
        View().ShowFountains();
    }
}

void BattleEntity::hideFountains() {
    View().HideFountains();
}

void BattleEntity::ResizeTraits() {
    // Own and bonus traits count together, so three and two already make the badges small.
    layout->MaximiseTraits(Traits.size() + BonusTraits.size() < CrowdedTraitCount);
}

void BattleEntity::AddBonusTrait(Trait trait, int rounds) {
    // A bonus trait already held gets more rounds instead of a second entry, so `RemoveBonusTrait`
    // has only one to find.
    if (BonusTrait* held = FindTrait(BonusTraits, trait)) {
        held->AddRounds(rounds);
    } else {
        // One more, because the count falls at the start of a turn.
        ShowTrait(BonusTraits.emplace_back(trait, rounds + 1), true);
    }
    ResizeTraits();
}

void BattleEntity::RemoveBonusTrait(Trait trait) {
    if (BonusTrait* held = FindTrait(BonusTraits, trait)) {
        // Must come before the erase, after which `held` no longer points to this trait.
        held->Destroy();
        BonusTraits.erase(BonusTraits.begin() + (held - BonusTraits.data()));
    }
    ResizeTraits();
}

void BattleEntity::CountDownBonusTraits() {
    for (auto trait = BonusTraits.begin(); trait != BonusTraits.end();) {
        if (trait->NewRound()) {
            trait->Destroy();
            // `erase` gives the next element, so only the other branch steps forward.
            trait = BonusTraits.erase(trait);
        } else {
            ++trait;
        }
    }
    ResizeTraits();
}

void BattleEntity::RecordStartingTraits() {
    // Takes a fresh copy of the kinds, so traits won or lost later do not change what
    // `StartedWithTrait` answers.
    starting_traits.clear();
    std::ranges::transform(Traits, std::back_inserter(starting_traits), &BattleTrait::trait);
    std::ranges::transform(BonusTraits, std::back_inserter(starting_traits), &BattleTrait::trait);
}

bool BattleEntity::StartedWithTrait(Trait trait) const {
    return std::ranges::count(starting_traits, trait) > 0;
}

void BattleEntity::AddEffect(BattleEffect effect) {
    effect.viewEffect = headless ? &headless->effect : View().instantiateEffect();

    // The view gets the stored effect, since the parameter has been moved from.
    const BattleEffect& added = effects.emplace_back(std::move(effect));
    added.viewEffect->SetEffect(added);
    layout->AddEffect(added);
}

bool BattleEntity::CheckEffects() {
    // Each call deals with one effect, and false means that none is left. The index is not reset
    // here, so it must be set back before another pass.
    if (effect_index >= effects.size()) {
        return false;
    }

    BattleEffect& effect = effects[effect_index++];
    // Added before the punch starts. When the punch ends, the manager is told and can go on.
    effect.viewEffect->PunchCompleteCallback.Add(this, [this] { m_bm->EffectShown(); });
    effect.viewEffect->Punch();
    TakeDamage(effect.action->damage, effect.action->damageType, {.fromEffect = true});

    // Only a positive count falls, so -1 stays as it is. An effect that reaches 0 is not removed
    // here.
    if (effect.rounds > 0) {
        --effect.rounds;
    }
    return true;
}

} // namespace ostrel
