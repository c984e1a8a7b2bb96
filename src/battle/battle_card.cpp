/*
 * Holds the state of one battle card: its growth, its place in the deck order, its freeze and its
 * link to a view. The authored `CardData` is shared and read-only, so an execution works on copies
 * of the action sets, to which growth and trait bonuses are added. Changes that show are passed on
 * to the view if there is one. `Destroy` leaves an empty object behind for whoever still holds it,
 * which is why `Data` is tested before it is read.
 */
#include "battle/battle_card.h"

#include "battle/actions/basic_card_action.h"
#include "battle/battle_entity.h"
#include "battle/card_data.h"
#include "battle/trait_actions.h"
#include "battle/views/battle_view_parts.h"
#include "content/records/skill_data.h"
#include "engine/core/random.h"

namespace ostrel {

/// Just short of a whole turn, so that a one-turn freeze outlasts the tick at the start of that turn.
constexpr float FreezeTick = 0.9999f;

void BattleCard::Describe(engine::Schema<BattleCard>& schema) {
    schema.ReadWith([](BattleCard& card, const engine::DataReader& reader) {
        card.Data = reader.As<std::shared_ptr<const CardData>>();
    });
}

// The copy shares `Data` and takes the skill and level. Growth, freeze, sort keys, holder and view
// start at their defaults.
BattleCardPtr BattleCard::Clone() const {
    auto copy = std::make_shared<BattleCard>();
    copy->Data = Data;
    copy->group = group;
    copy->groupIndex = groupIndex;
    return copy;
}

void BattleCard::Destroy() {
    Data = nullptr;
    holder = nullptr;
    clonedActions = nullptr;

    // The link is cleared before the view is destroyed, so nothing that reaches the card meanwhile
    // finds a dying view.
    if (IBattleViewCard* view = std::exchange(ViewCard, nullptr)) {
        view->destroy();
    }
}

Skill BattleCard::SkillGroup() const {
    return group ? group->skillGroup : Skill::None;
}

void BattleCard::SetViewCard(IBattleViewCard* view) {
    ViewCard = view;
    if (view != nullptr) {
        // `shared_from_this` needs the card to be owned by a `shared_ptr` already.
        view->SetCard(shared_from_this());
    }
}

void BattleCard::SetHolder(BattleEntity* entity) {
    holder = entity;
    if (ViewCard) {
        ViewCard->ParseStickers();
    }
}

const CardActionSets& BattleCard::Actions() const {
    // The result is a reference, so a card without data needs an empty list that outlives the
    // call.
    static const CardActionSets none;

    if (clonedActions) {
        return *clonedActions;
    }
    return Data ? Data->actions : none;
}

CardActionSets BattleCard::CopyActions() {
    CardActionSets sets;
    if (!Data) {
        return sets;
    }

    sets.reserve(Data->actions.size());
    for (const CardActionSet& authored : Data->actions) {
        sets.push_back(authored.Clone(holder));
    }

    // Each evolution is a step, not a total: an `evolve_index` of 2 adds `evolutions[0]` and
    // `evolutions[1]`. All growth goes to the first set, whose action must be a basic one.
    for (int step = 0; step < evolve_index; ++step) {
        const BasicCardAction& growth = *Data->evolutions[step];
        sets.front().action->AsBasic()->AddEvolution(
            {.damage = growth.damage, .quick = growth.quick, .unblockable = growth.unblockable});
    }

    AddTraitActions(sets);

    // Done after the trait actions are added, so that they point back to this card too.
    for (const CardActionSet& set : sets) {
        set.action->card = this;
        for (const CardActionPtr& result : set.resultActions) {
            result->card = this;
        }
    }
    return sets;
}

void BattleCard::AddTraitActions(CardActionSets& sets) const {
    if (!holder) {
        return;
    }

    const auto addFor = [&](Trait trait) {
        if (CardActionPtr action =
                holder->HasTrait(trait) ? TraitActionManager::GetTraitAction(trait) : nullptr) {
            action->isBonus = true;
            sets.push_back({.action = std::move(action)});
        }
    };

    if (SkillGroup() == Skill::Fire) {
        addFor(Trait::Pyromaniac);
    } else if (SkillGroup() == Skill::Stupidity) {
        // A holder with both traits gets only the action for `Chump2`.
        addFor(holder->HasTrait(Trait::Chump2) ? Trait::Chump2 : Trait::Chump3);
        addFor(Trait::Oblivious);
        addFor(Trait::Distracted);
    }
}

std::shared_ptr<CardActionSets> BattleCard::CloneActionsForExecution() {
    // The card and the caller share this list. The next execution puts a new one in its place
    // without touching a list that somebody still holds.
    clonedActions = std::make_shared<CardActionSets>(CopyActions());
    return clonedActions;
}

bool BattleCard::CanEvolve() const {
    // With two evolutions a card can grow at index 0 and 1, but not at 2.
    return Data && evolve_index < std::ssize(Data->evolutions);
}

void BattleCard::Evolve() {
    if (!CanEvolve()) {
        return;
    }

    ++evolve_index;
    if (ViewCard) {
        ViewCard->SetCard(shared_from_this());
    }
}

std::optional<ParsedCardDisplay> BattleCard::getNextEvolution() const {
    if (!CanEvolve()) {
        return std::nullopt;
    }

    const CardRows rows = Data->evolutions[evolve_index]->PaseCardDisplay(0, 0);
    // Only an evolution that fits in exactly one row is returned.
    return rows.size() == 1 ? std::optional(rows.front()) : std::nullopt;
}

void BattleCard::SetSort(float order) {
    // The override shifts even a random key: a draw of 0.4 with an override of -20 gives -19.6.
    sortOrder = (order == RandomSort ? engine::Rng().Value() : order) + sortOverride;
}

bool BattleCard::Playable() const {
    // `frozen_override` lifts only the freeze. A disabled card stays unplayable.
    return !IsDisabled() && !playable_disable_override && (!IsFrozen() || frozen_override);
}

void BattleCard::Freeze(int turns, bool conditional) {
    // Freezes add up, and a conditional one adds its turns as well.
    frozen += static_cast<float>(turns);
    conditional_freeze += conditional ? 1 : 0;

    if (ViewCard && (frozen > 0.0f || conditional_freeze > 0)) {
        ViewCard->Freeze();
    }
}

void BattleCard::TickFreeze(bool immediate) {
    // The override lasts only until the next tick, even on a card held by a conditional freeze.
    playable_disable_override = false;
    if (conditional_freeze > 0) {
        return;
    }

    if (frozen >= 1.0f) {
        // One turn leaves 0.0001, which still counts as frozen, and the next tick thaws the card.
        // Two turns go to 1.0001, then 0.0002, then thaw. With `immediate`, the tick that falls
        // below 1 thaws at once.
        frozen -= FreezeTick;
        if (frozen >= 1.0f || !immediate) {
            return;
        }
    }
    thaw();
}

void BattleCard::thaw() {
    frozen = 0.0f;
    if (ViewCard) {
        ViewCard->Thaw();
    }
}

} // namespace ostrel
