/*
 * Makes the tokens that stand for the points of an action, puts them into lanes, sends them flying
 * and holds the battle back until they have landed. spawnIcons files the action, works out its
 * lane and creates its tokens; LaunchIcons later sends off a list of them, going by the blocked
 * marks that were set in between. Awaited tokens are in waiting_on_icons, and when that runs
 * empty, iconSettledCallback starts the next step. Tokens are freed through all_icons, apart from
 * the queued ones and a few single markers, which are kept separately.
 */
#include "battle/battle_entity.h"

#include "battle/actions/basic_card_action.h"
#include "battle/actions/fighter_actions.h"
#include "battle/battle_icon.h"
#include "battle/card_data.h"
#include "battle/views/entity_layout.h"

namespace ostrel {

namespace {

using BasicType = BasicCardAction::BasicActionType;

constexpr float QueueStagger = 0.1f;
constexpr float JoinAttackSeconds = 0.5f;
constexpr float FlipSeconds = 0.5f;
constexpr float BlockPairGap = 55.0f;

/// Hits wait this many places in the volley, to let the blocks before them play out.
constexpr int PauseAfterBlock = 3;

/// In the holder's next free place. A twin has no holders.
IconPlacement NextIn(IBattleIconHolder* holder, IBattleIconSpanwer* source) {
    // The position is that of the moment, so it has to be asked for again for each token.
    return {.holder = holder,
            .offset = holder != nullptr ? engine::Vec2(holder->GetNextPosition()) : engine::Vec2{},
            .source = source};
}

IconFlight FlightIn(IEntityLayout& layout, int laneGroup, DamageType lane, int index) {
    IBattleIconLaneGroup* group = layout.getIconLaneGroup(laneGroup);
    if (group == nullptr) {
        // Without such lanes the flight has no holders and carries just its place in the volley.
        return {.index = index};
    }
    return {.holder = group->getLane(lane, true), .holder2 = group->getLane(lane, false), .index = index};
}

bool IsBasic(const CardAction* action, BasicType type) {
    return action != nullptr && action->AsBasic() != nullptr && action->AsBasic()->type == type;
}

const NextAttackAction* AsNextAttack(const CardAction* action) {
    // Null and basic actions are ruled out before the cast, so callers may pass the action of a
    // token that has none.
    const bool isSpecial = action != nullptr && action->AsBasic() == nullptr;
    return isSpecial ? dynamic_cast<const NextAttackAction*>(action) : nullptr;
}

} // namespace

/// Where the tokens of one action go.
struct BattleEntity::TokenRoute {
    IBattleIconHolder* holder = nullptr;
    IBattleIconSpanwer* source = nullptr;
    // One of the entity's own lists, from which the tokens are later launched or cleared.
    std::vector<BattleIcon*>* list = nullptr;
};

/// The running counts of one launch.
struct BattleEntity::Volley {
    // Counts blocked and requeued tokens as well as hits.
    int launched = 0;
    // Stays 0 until a blocked token has been sent.
    int pause = 0;
    int physicalBlocks = 0;
    int magicalBlocks = 0;
};

BattleIcon* BattleEntity::getIcon() {
    // A twin draws on a pool of its own, so playing out a turn does not touch the tokens on the
    // screen. The caller has to put the token into a list that is freed later.
    BattleIcon* icon = (IsPrecalc() ? BattleIcon::precalc_pool : BattleIcon::pool).Get();
    icon->precalc = IsPrecalc();

    if (icon->viewIcon) {
        // A reused view may still hold callbacks from its last use, which would report to the
        // wrong listener.
        icon->viewIcon->ClearCallbacks();
    }
    return icon;
}

void BattleEntity::spawnIcons(const CardActionSet& set, IBattleIconSpanwer* source) {
    const CardActionPtr& action = set.action;
    const TokenRoute route = RouteOf(*action, source);

    // Reset so that result tokens cannot hang on a token of an earlier action.
    last_icon = nullptr;
    SortIntoList(action, route.source);

    if (AsNextAttack(action.get()) != nullptr) {
        // Queued tokens do not become last_icon, so result actions show no tokens under them.
        for (int index = 0; index < action->IconQuantity(*this); ++index) {
            QueueIcon(getIcon(), action, route.source, index);
        }
    } else if (!action->ScalesWithDamage()) {
        SpawnOwnIcons(action, route);
    } else if (action->conditionalAction) {
        // An action that scales shows one token under each token of the action it depends on,
        // which must therefore have been spawned before.
        for (BattleIcon* icon : action->conditionalAction->icons) {
            HangSubIcons(*icon, 1, action);
        }
    }

    action->resultActions = set.resultActions;
    for (const CardActionPtr& result : set.resultActions) {
        const bool hasBonusTokens = result->IsAttack() || IsBasic(result.get(), BasicType::Heal);
        // A result with 2 tokens of its own and a bonus of 1 hangs 3 under the last token. Attacks
        // are taken to be basic actions here.
        const int count =
            result->IconQuantity(*this) + (hasBonusTokens ? result->AsBasic()->BonusDamage() : 0);
        if (last_icon != nullptr) {
            HangSubIcons(*last_icon, count, result);
        }
    }
}

/// Whatever acts first stands in the front row: the hero's quick attack, or else the monster's attack, each
/// facing the other side's blocks.
BattleEntity::TokenRoute BattleEntity::RouteOf(const CardAction& action, IBattleIconSpanwer* source) {
    const BattleEntity* hero = IsHero() ? this : Opponent();
    const bool heroIsQuick = hero != nullptr && hero->isQuick();
    // True for a hero with a quick card and for a monster facing a hero without one. Exactly one
    // side of a battle gets true.
    const bool attacksFirst = IsHero() == heroIsQuick;

    if (attacksFirst) {
        icon_presenting = IsHero() ? BattleIconState::Quick : BattleIconState::Attack;
    } else {
        icon_presenting = BattleIconState::Block;
    }

    // For the side that goes first, attacks take the front row and blocks the second; for the
    // other side it is the reverse, so attacks face blocks.
    int row = attacksFirst != action.IsBlock() ? IEntityLayout::FrontRow : IEntityLayout::SecondRow;
    std::vector<BattleIcon*>* list = &attack_icons;
    if (action.IsBlock()) {
        list = &block_icons;
    } else if (IsHero() && action.Quick()) {
        list = &quick_icons;
    } else if (IsHero() && heroIsQuick) {
        // The quick tokens hold the front row and the blocks the second, so the hero's slower
        // actions move back to the third.
        row = IEntityLayout::ThirdRow;
    }

    const DamageType lane = action.IsAttack() || action.IsBlock() ? action.IconLane() : DamageType::Any;
    return {.holder = layout->getIconLane(lane, row),
            .source = action.sourceTrait ? action.sourceTrait.Get() : source,
            .list = list};
}

void BattleEntity::SortIntoList(const CardActionPtr& action, IBattleIconSpanwer* source) {
    // Tested first, so a quick action of the hero goes into no other list. For a monster, Quick()
    // is ignored.
    if (IsHero() && action->Quick()) {
        quick_actions.push_back(action);
        SpawnQuickIcon(*action, source);
    } else if (action->IsBlock()) {
        block_actions.push_back(action);
    } else if (action->conditionalAction && action->conditionalAction->IsBlock()) {
        block_per_actions.push_back(action);
    } else {
        attack_actions.push_back(action);
    }
}

void BattleEntity::SpawnQuickIcon(CardAction& action, IBattleIconSpanwer* source) {
    // One marker serves all quick actions until CleanupQuickIcon takes it away.
    if (quickicon != nullptr) {
        return;
    }

    // The action is not quick by itself, so the traits that made it quick show themselves.
    if (!action.quick && action.AsBasic() != nullptr) {
        for (const ActionBonusStats& bonus : action.AsBasic()->AllBonuses()) {
            if (bonus.quick && bonus.sourceTrait) {
                bonus.sourceTrait->Punch();
            }
        }
    }

    // Kept out of all_icons, so ClearIcons alone does not free it.
    quickicon = getIcon();
    quickicon->SetIcon(*this, nullptr, BattleIconType::Quick,
                       {.holder = layout->QuickHolder(), .source = source});
    WaitForIconToSettle(quickicon);
}

void BattleEntity::SpawnOwnIcons(const CardActionPtr& action, const TokenRoute& route) {
    if (action->IsAttack() && action->Unblockable()) {
        IconPlacement placement{.holder = route.holder, .source = route.source};
        if (route.holder != nullptr) {
            // Index -1 puts the marker ahead of the first token of the lane.
            placement.offset = route.holder->GetIndexPosition(-1);
        }

        BattleIcon* marker = all_icons.emplace_back(getIcon());
        marker->SetIcon(*this, action, BattleIconType::Unblockable, placement);
        // The marker skips AdoptIcon: it is launched with the others, but is not among the
        // action's tokens and so cannot be paired with a block.
        route.list->push_back(marker);
        WaitForIconToSettle(marker);
    }

    // A block of everything has the amount 0, and shows one token.
    const int count = std::max(action->IconQuantity(*this), action->IsBlock() ? 1 : 0);
    for (int index = 0; index < count; ++index) {
        SpawnIcon(action, route, route.source);
        if (action->sourceTrait) {
            action->sourceTrait->Punch();
        }
    }

    const BasicCardAction* basic = action->AsBasic();
    if (basic == nullptr) {
        return;
    }

    for (const ActionBonusStats& bonus : basic->AllBonuses()) {
        if (bonus.sourceTrait) {
            bonus.sourceTrait->Punch();
        }
        for (int point = 0; point < bonus.damage; ++point) {
            // Bonus points come from the badge of the trait that gave them, or from the action's
            // source when there is no such trait.
            SpawnIcon(action, route, bonus.sourceTrait ? bonus.sourceTrait.Get() : route.source);
        }
    }

    for (BattleIcon* icon : basic->fromQueue) {
        // These tokens already have a view, so they are moved into the lane instead of being set
        // up anew.
        icon->viewIcon->SetHolder(NextIn(route.holder, nullptr).offset, route.holder, JoinAttackSeconds,
                                  0.0f);
        AdoptIcon(icon, *action, *route.list);
        WaitForIconToSettle(icon);
    }
}

void BattleEntity::SpawnIcon(const CardActionPtr& action, const TokenRoute& route,
                             IBattleIconSpanwer* source) {
    BattleIcon* icon = all_icons.emplace_back(getIcon());
    icon->SetIcon(*this, action, action->IconType(), NextIn(route.holder, source));
    AdoptIcon(icon, *action, *route.list);
    WaitForIconToSettle(icon);
}

// The token must have been through SetIcon, as its view is used unchecked. Joining the action lets
// blocks find it, and joining the list lets it be launched; adding it to all_icons is left to the
// caller.
void BattleEntity::AdoptIcon(BattleIcon* icon, CardAction& action, std::vector<BattleIcon*>& list) {
    icon->viewIcon->SetText(action.IconText(), action.IconTextOffset());
    action.AddIcon(icon);
    list.push_back(icon);
    last_icon = icon;
}

void BattleEntity::HangSubIcons(BattleIcon& icon, int count, const CardActionPtr& action) {
    for (BattleIcon* sub : icon.SetSubIcons(action->IconType(), count, action)) {
        // Sub-tokens are listed for freeing but join no launch list, so they do not fly off with
        // the attack.
        all_icons.push_back(sub);
    }
}

void BattleEntity::QueueIcon(BattleIcon* icon, const CardActionPtr& action, IBattleIconSpanwer* source,
                             int index) {
    IconPlacement placement = NextIn(layout->IconQueue(), source);
    // Tokens 0, 1 and 2 start after 0, 0.1 and 0.2, one behind the other.
    placement.delay = static_cast<float>(index) * QueueStagger;

    // The action must be a next-attack action, which both callers check first.
    icon->SetIcon(*this, action, action->IconType(), placement, AsNextAttack(action.get())->rounds);
    icon_queue.push_back(icon);
}

void BattleEntity::LaunchIcons() {
    // Attack has pointed this at the quick or the normal tokens.
    LaunchIcons(*attacking_icons, nullptr);
}

void BattleEntity::LaunchIcons(const std::vector<BattleIcon*>& icons, IBattleViewIcon* from) {
    Volley volley;
    for (BattleIcon* icon : icons) {
        // Lets the same list be launched again without sending a token twice.
        if (icon->flown) {
            continue;
        }

        if (from != nullptr && AsNextAttack(icon->Action().get()) != nullptr) {
            // A waiting token must leave all_icons, or ClearIcons would free it before its attack
            // comes. For the same reason `icons` must not be all_icons itself, which changes here
            // during the loop.
            std::erase(all_icons, icon);
            QueueIcon(icon, icon->Action(), from, volley.launched);
        } else if (icon->blocked) {
            LaunchBlockedIcon(*icon, volley);
        } else {
            LaunchIcon(*icon, volley);
        }

        AwaitFlight(icon);
        ++volley.launched;
    }
}

void BattleEntity::LaunchIcon(BattleIcon& icon, Volley& volley) {
    using Target = CardAction::ActionTarget;

    const CardAction* action = icon.Action().get();
    const BattleIconType type = icon.GetType();
    // A monster's action against the hero counts as aimed at the opponent. A token without an
    // action stays on its own side, so the action can be used unchecked wherever this is true.
    const bool atOpponent = action != nullptr && (action->iconTarget == Target::Enemy ||
                                                  (action->iconTarget == Target::Hero && IsMonster()));
    const bool noAttack = !atOpponent || type == BattleIconType::Unblockable;

    const auto showOnLanding = [&](BattleEntity* fighter, int dmg) {
        // Copies its values, since the token lands after this function has returned.
        icon.viewIcon->VisualHitCallback.Add(fighter, [=] { fighter->TakeVisualDamage(dmg, type); });
    };

    if (IsBasic(action, BasicType::Attack) && icon.isDamage() && !noAttack) {
        // One token moves one heart; a heal passes -1 to give one back.
        showOnLanding(Opponent(), 1);
    } else if (IsBasic(action, BasicType::TakeDamage)) {
        showOnLanding(this, 1);
    } else if (IsBasic(action, BasicType::Heal)) {
        showOnLanding(this, -1);
    }

    // After two blocked tokens the next hit gets the place 3 + 2 = 5. The pause is added once,
    // however many blocks there were.
    const int index = volley.pause + volley.launched;
    icon.viewIcon->Attack(atOpponent
                              ? FlightIn(*layout, IEntityLayout::AttackLanes, action->IconLane(), index)
                              : FlightIn(*layout, IEntityLayout::SelfLanes, DamageType::Any, index),
                          noAttack);
}

void BattleEntity::LaunchBlockedIcon(BattleIcon& icon, Volley& volley) {
    const DamageType lane = icon.Action()->IconLane();
    IconFlight flight = FlightIn(*layout, IEntityLayout::BlockLanes, lane, volley.launched);

    // A token that stops a whole attack is the blocker of several hits, and this keeps it from
    // being sent again once it has flown. A hit without a blocker still flies as blocked.
    if (BattleIcon* blocker = icon.blocker; blocker != nullptr && !blocker->flown) {
        // The pairs fan out: the physical ones upwards and the magical ones downwards.
        if (lane == DamageType::Physical) {
            // Physical pairs get the offsets 0, 55 and 110, magical ones 0, -55 and -110.
            flight.yOffset = BlockPairGap * static_cast<float>(volley.physicalBlocks++);
        } else if (lane == DamageType::Magical) {
            flight.yOffset = -BlockPairGap * static_cast<float>(volley.magicalBlocks++);
        }

        BattleEntity& defender = *Opponent();
        IconFlight answer = FlightIn(*defender.layout, IEntityLayout::BlockLanes, lane, volley.launched);
        // Both tokens of a pair need the same offset to meet at the same height.
        answer.yOffset = flight.yOffset;

        const bool blocksAll = blocker->Action()->damage == 0;
        blocker->viewIcon->Blocking(answer, blocksAll);
        if (blocksAll) {
            // Remembered on the defender's side, whose SettleBlockAlls sends the token back to its
            // lane.
            defender.AllBlocker(blocker);
        }
    }

    icon.viewIcon->Blocked(flight);
    volley.pause = PauseAfterBlock;
}

void BattleEntity::AwaitFlight(BattleIcon* icon) {
    WaitForIconToSettle(icon);
    // A hit counts as an arrival just as settling does, so whichever is reported first strikes the
    // token off.
    icon->viewIcon->HitCallback.Add(this, [this, icon] { IconSettled(icon); });
}

void BattleEntity::WaitForIconToSettle(BattleIcon* icon) {
    // A twin's tokens never report, and nobody waits for a twin.
    if (IsPrecalc()) {
        return;
    }

    waiting_on_icons.push_back(icon);
    // Holds the battle back until IconSettled has struck off the last awaited token.
    ready_to_advance = false;
    icon->viewIcon->SettleCallback.Add(this, [this, icon] { IconSettled(icon); });
}

void BattleEntity::IconSettled(BattleIcon* icon) {
    // A token that is awaited twice reports twice.
    if (const auto found = std::ranges::find(waiting_on_icons, icon); found != waiting_on_icons.end()) {
        waiting_on_icons.erase(found);
    }

    if (waiting_on_icons.empty()) {
        // Set before the callback fires, because a listener may launch more tokens and so hold the
        // battle back again.
        ready_to_advance = true;
        iconSettledCallback.TakeAndFire();
    }
}

void BattleEntity::SettleBlockAlls() {
    IBattleIconLaneGroup* front = layout->getIconLaneGroup(IEntityLayout::FrontRow);

    // The list is emptied before the loop, so a further call does not settle the same tokens
    // again.
    for (BattleIcon* icon : std::exchange(blocking_alls, {})) {
        icon->viewIcon->BlockSettle(front != nullptr ? front->getLane(icon->Action()->IconLane(), false)
                                                     : nullptr);
        // The way back is a second movement and has to be awaited anew.
        AwaitFlight(icon);
    }
}

void BattleEntity::CleanupQuickIcon() {
    if (quickicon != nullptr) {
        std::exchange(quickicon, nullptr)->Free();
    }
}

void BattleEntity::FlipIconLanes(BattleIconState presentState, int toPromote) {
    IBattleIconLaneGroup* front = layout->getIconLaneGroup(IEntityLayout::FrontRow);
    IBattleIconLaneGroup* promoted = layout->getIconLaneGroup(toPromote);
    // With a row missing nothing is flipped, and IconsFlippedCallback does not fire.
    if (front == nullptr || promoted == nullptr) {
        return;
    }

    // Both rows are set aside before either is refilled; moved directly, the arriving tokens would
    // mix with those about to leave.
    front->MoveAllToTemp();
    promoted->MoveAllToTemp();
    front->MoveAllTempToGroup(*promoted);
    promoted->MoveAllTempToGroup(*front);

    // Drops the listener of an earlier flip, so that one flip is not reported twice.
    front->IconsSortedCallback.RemoveAll(this);
    front->IconsSortedCallback.Add(this, [this] { IconsFlippedCallback.TakeAndFire(); });
    front->SortAndFlipAll(FlipSeconds);
    promoted->SortAndFlipAll(FlipSeconds);
    icon_presenting = presentState;
}

void BattleEntity::ClearIcons() {
    // Tokens are freed from this list alone; the others point to the same tokens and are just
    // emptied. Queued tokens are untouched and live on into later turns.
    for (BattleIcon* icon : all_icons) {
        icon->Free();
    }

    for (auto* list :
         {&all_icons, &quick_icons, &attack_icons, &block_icons, &special_icons, &blocking_alls}) {
        list->clear();
    }
    last_icon = nullptr;
}

void BattleEntity::FreeTokens() {
    // The queue and the single marker join all_icons so that ClearIcons frees them along with the
    // rest.
    all_icons.insert(all_icons.end(), icon_queue.begin(), icon_queue.end());
    icon_queue.clear();

    if (noattackicon != nullptr) {
        all_icons.push_back(std::exchange(noattackicon, nullptr));
    }
    CleanupQuickIcon();
    ClearIcons();
}

} // namespace ostrel
