/*
 * Plays out the attack of one side and keeps track of the actions that still have to finish.
 * Attack has the opponent spend its blocks, which marks the stopped tokens and lowers the damage,
 * so it has to come before LaunchIcons and ResolveActions. The actions then run one after another,
 * each started by the completion of the one before, while waiting_on_actions holds those still
 * under way.
 */
#include "battle/battle_entity.h"

#include "battle/actions/basic_card_action.h"
#include "battle/actions/fighter_actions.h"
#include "battle/actions/pile_actions.h"
#include "battle/battle_icon.h"
#include "battle/views/entity_layout.h"

namespace ostrel {

namespace {

template <class Special>
bool IsSpecial(const CardAction& action) {
    return action.AsBasic() == nullptr && dynamic_cast<const Special*>(&action) != nullptr;
}

// Stops up to `amount` tokens that are not blocked yet, pairing each with an unspent block token
// while there is one. With an amount of 2 and a single block token, both hits are stopped but the
// second has no blocker.
void PairTokens(const CardAction& attack, const CardAction& block, int amount) {
    for (BattleIcon* icon : attack.icons) {
        if (icon->blocked || amount <= 0) {
            continue;
        }

        --amount;
        icon->blocked = true;

        const auto unspent = std::ranges::find(block.icons, false, &BattleIcon::blocked);
        if (unspent != block.icons.end()) {
            icon->blocker = *unspent;
            icon->blocker->blocked = true;
            icon->blocker->blocking = icon;
        }
    }
}

void StopAllTokens(const CardAction& attack, const CardAction& block) {
    // One token answers for the whole block, so the hits share it as their blocker.
    BattleIcon* wall = block.icons.empty() ? nullptr : block.icons.front();
    if (wall != nullptr) {
        wall->blocked = true;
    }

    for (BattleIcon* icon : attack.icons) {
        icon->blocked = true;
        icon->blocker = wall;
    }
}

} // namespace

void BattleEntity::Attack(bool quick) {
    attacking_icons = quick ? &quick_icons : &attack_icons;

    for (const CardActionPtr& action : quick ? quick_actions : attack_actions) {
        if (action->IsAttack() || IsSpecial<EffectAction>(*action)) {
            Opponent()->SpendBlocks(*action);
        }
    }

    IBattleViewEntity* portrait = layout->ViewEntity();
    ready_to_advance = false;
    // Registered before the portrait starts, so that a settle reported during Attack() is not
    // missed.
    portrait->AttackSettledCallback.Add(this, &BattleEntity::ready);
    portrait->Attack();
}

void BattleEntity::SpendBlocks(CardAction& act) {
    blockWasBrokenThrough = false;

    for (const CardActionPtr& action : block_actions) {
        BasicCardAction& block = *action->AsBasic();
        // A block of 0 stops everything and has no remainder to run out, hence its exemption from
        // the check below.
        const bool blocksAll = block.damage == 0;
        const bool matches = block.damageType == DamageType::Any || block.damageType == act.damageType;
        if (!matches || (!blocksAll && block.BlocksRemaining() < 1)) {
            continue;
        }

        // The block stays unspent; the flag just notes that a matching one stood in the way.
        if (act.Unblockable()) {
            blockWasBrokenThrough = true;
            continue;
        }

        // An attack of 5 against blocks with 3 and 4 left loses 3 to the first and min(2, 4) = 2
        // to the second.
        const int incoming = act.TotalDamage() - act.blocked;
        const int stopped = blocksAll ? incoming : std::min(incoming, block.BlocksRemaining());
        act.blocked += stopped;
        block.blocked += stopped;
        damageBlocked.AddDamage(stopped, act.damageType);

        if (blocksAll) {
            StopAllTokens(act, block);
        } else {
            PairTokens(act, block, stopped);
        }

        if (act.AsBasic() != nullptr && act.AsBasic()->FinalDamage() == 0) {
            return;
        }
    }
}

// An action may empty these lists while it runs, so each step looks its index up afresh.
void BattleEntity::ResolveActions(bool quick, int i) {
    const std::vector<CardActionPtr>& list = quick ? quick_actions : attack_actions;
    if (i >= std::ssize(list)) {
        return;
    }

    // The copy keeps the action alive if running it empties the list.
    const CardActionPtr action = list[i];
    if (IsSpecial<HandPassiveFreezeAction>(*action)) {
        ActionComplete(*action, quick, i);
        return;
    }

    // Entered before Execute, which may complete at once.
    WaitForAction(action);
    action->ExecuteCompleteCallback.Add(
        this, [this, done = action.get(), quick, i] { ActionComplete(*done, quick, i); });
    action->Execute(this);
}

void BattleEntity::ResolveBlockPerActions(int i) {
    // An entry that has already run ends the chain, so starting again from index 0 does not repeat
    // it.
    if (i >= std::ssize(block_per_actions) || block_per_actions[i]->Executed()) {
        return;
    }

    const CardActionPtr action = block_per_actions[i];
    action->ExecuteCompleteCallback.Add(this, [this, i] { ResolveBlockPerActions(i + 1); });
    ExecuteAndWait(action);
}

void BattleEntity::ExecuteAndWait(const CardActionPtr& act) {
    WaitForAction(act);
    act->ExecuteCompleteCallback.Add(this, [this, done = act.get()] { ActionComplete(*done); });
    act->Execute(this);
}

void BattleEntity::WaitForAction(CardActionPtr act) {
    waiting_on_actions.push_back(std::move(act));
}

void BattleEntity::ActionComplete(const CardAction& act, bool quick, int i) {
    // The next action starts before this one is struck off, so the waiting list does not run empty
    // while a further action is still to finish.
    if (i >= 0) {
        ResolveActions(quick, i + 1);
    }
    std::erase_if(waiting_on_actions, [&act](const CardActionPtr& waiting) { return waiting.get() == &act; });
}

void BattleEntity::ClearActions() {
    // Bonus actions and those still being waited for are left alone.
    for (auto* list : {&quick_actions, &attack_actions, &block_actions, &block_per_actions, &favourActions}) {
        list->clear();
    }
}

} // namespace ostrel
