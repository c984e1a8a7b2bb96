/*
 * Burns, discards, draws, reorders and freezes cards in a fighter's piles. Much of this waits for
 * animations or for the player, so Execute often only starts the work: it adds a callback to the
 * fighter, layout or view, then makes the call that leads to it, and ExecuteComplete or Completion
 * ends the action later. Lambdas that outlast Execute mostly hold Shared() to keep the action
 * alive, but hold fighters by bare pointer or reference, so these must outlive the wait. Steps
 * that need cards in the deck go through EnsureDeck first and carry on in its callback.
 */
#include "battle/actions/pile_actions.h"

#include "battle/actions/action_text.h"
#include "battle/battle_card.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/views/battle_view.h"
#include "battle/views/entity_layout.h"
#include "engine/core/random.h"

namespace ostrel {

namespace {

const engine::Registration<BurnAction, ClearPlayedAction, DiscardAction, DiscardDrawAction, EnemyDrawAction,
                           KeepDiscardAction, ReorderDeckAction, FreezeAction, HandPassiveFreezeAction>
    registration;

// The quantity with which DiscardAction drops a hero's entire hand without asking.
constexpr int WholeHand = -1;
constexpr float TidySeconds = 0.3f;
constexpr float SwapSeconds = 0.5f;
constexpr float MonsterOrderSeconds = 1.0f;
constexpr float MonsterOrderDelay = 0.3f;

void TidyDeck(BattleEntity& fighter) {
    fighter.Layout()->SortDeck(TidySeconds, 0.0f, 0.0f);
}

} // namespace

void BurnAction::Execute(BattleEntity* entity) {
    BattleCardGroup& piles = TargetOf(*entity)->cards;
    // Any other secondary target, or a target with no played card, leaves nothing to burn, so the
    // action completes at once.
    if (secondaryTarget != ActionSecondaryTarget::playedCard || !piles.played) {
        ExecuteComplete();
        return;
    }

    // Empties the played slot before the animation starts, so that the card no longer counts as
    // played while it burns. The copy inside finish keeps it alive until then.
    const BattleCardPtr card = std::exchange(piles.played, nullptr);
    const auto finish = [card, complete = Completion()] {
        card->Destroy();
        complete();
    };

    // A card without a view has nothing to animate and is destroyed straight away. Either way
    // Destroy runs before the completion.
    if (IBattleViewCard* view = card->ViewCard) {
        view->burnCompleteCallback.Add(entity, finish);
        view->Burn();
    } else {
        finish();
    }
}

std::string BurnAction::OwnDescription() const {
    return UIText("act_burn_played");
}

CardRows BurnAction::FaceRows() const {
    return TextRow("act_burn_played");
}

void ClearPlayedAction::Execute(BattleEntity* entity) {
    BattleEntity& holder = *TargetOf(*entity);
    // The icons and actions go before the card does, so none of them are left when the discard
    // ends.
    holder.ClearIcons();
    holder.ClearActions();

    // The state changes before the completion runs, so whatever follows already finds the battle
    // in MonsterPlay. A hero gets no new state.
    const auto playOn = [&holder, complete = Completion()] {
        if (holder.IsMonster()) {
            holder.BM()->SetState(BattleState::MonsterPlay);
        }
        complete();
    };

    // The steps run in a chain: the discard ends, EnsureDeck sees to one card in the deck for the
    // next play, and only then does playOn complete the action.
    holder.DiscardCallback.Add(&holder, [&holder, playOn] { holder.EnsureDeck(1, playOn); });
    holder.DiscardCard(holder.cards.played);
}

void DiscardAction::Execute(BattleEntity* entity) {
    BattleEntity& discarder = *TargetOf(*entity);

    // The one case that asks nothing and doesn't wait on DiscardCallback: the action completes
    // right after DiscardHand.
    if (secondaryTarget == ActionSecondaryTarget::Hand && discarder.IsHero() && quantity == WholeHand) {
        discarder.DiscardHand();
        ExecuteComplete();
        return;
    }

    // Only a pick from the top of the deck asks for cards there, 3 of them with a range of 3.
    // Other targets pass 0 and reach Choose by the same path.
    const int wanted = secondaryTarget == ActionSecondaryTarget::TopDeck ? std::max(range, 1) : 0;
    discarder.EnsureDeck(wanted, [self = Shared(), entity, &discarder] { self->Choose(*entity, discarder); });
}

BattleCardList DiscardAction::Candidates(const BattleEntity& discarder) const {
    const BattleCardGroup& piles = discarder.cards;

    switch (secondaryTarget) {
    case ActionSecondaryTarget::TopDeck:
        return piles.TopCards(range);
    case ActionSecondaryTarget::Hand:
        // For a monster, Hand stands for the top card of its deck.
        return discarder.IsHero() ? piles.hand : piles.TopCards(1);
    case ActionSecondaryTarget::None:
        // One random card from the hand, so Choose never has to ask. The empty check comes first
        // because Pick needs something to pick from.
        return piles.hand.empty() ? BattleCardList{} : BattleCardList{engine::Rng().Pick(piles.hand)};
    default:
        // No candidates, which makes Choose complete without a discard.
        return {};
    }
}

// The number of candidates decides the path: none completes at once and one is discarded without a
// question. With two or more, a monster picks at random and a hero is shown the cards, where the
// discard waits for the selection callback.
void DiscardAction::Choose(BattleEntity& owner, BattleEntity& discarder) {
    BattleCardList candidates = Candidates(discarder);

    if (candidates.empty()) {
        ExecuteComplete();
    } else if (candidates.size() == 1) {
        discardCardFinal(discarder, candidates.front());
    } else if (owner.IsMonster()) {
        discardCardFinal(discarder, engine::Rng().Pick(candidates));
    } else {
        owner.Layout()->PresentSelectionCallback.Add(
            &owner, [self = Shared()](BattleEntity& source, const BattleCardPtr& card) {
                self->discardCardFinal(source, card);
            });
        owner.Layout()->PresentCards(discarder, std::move(candidates), {.msg = UIText("discard_select")});
    }
}

void DiscardAction::discardCardFinal(BattleEntity& discarder, const BattleCardPtr& card) {
    // Lays out the pile the card was chosen from. The action doesn't wait for this; its completion
    // hangs on the discard below.
    if (secondaryTarget == ActionSecondaryTarget::TopDeck) {
        TidyDeck(discarder);
    } else if (secondaryTarget == ActionSecondaryTarget::Hand && discarder.IsHero()) {
        discarder.Layout()->SortHand(TidySeconds, 0.0f, nullptr);
    }

    discarder.DiscardCallback.Add(&discarder, Completion());
    discarder.DiscardCard(card);
}

std::string DiscardAction::OwnDescription() const {
    if (target == ActionTarget::Enemy) {
        return UIText(quantity <= 0 ? "act_discard_enemy_entire_desc" : "act_discard_enemy_desc");
    }
    return target == ActionTarget::Self ? UIText("act_discard_self_desc") : std::string();
}

CardRows DiscardAction::FaceRows() const {
    if (target == ActionTarget::Enemy) {
        return quantity <= 0 ? TextRow("act_discard_enemy_entire") : TextRow("act_discard_enemy", 1);
    }
    return target == ActionTarget::Self ? TextRow("act_discard_self", 1) : CardRows{};
}

void DiscardDrawAction::Execute(BattleEntity*) {
    ExecuteComplete();
}

std::string DiscardDrawAction::OwnDescription() const {
    return QuantityText("act_discarddraw_desc");
}

CardRows DiscardDrawAction::FaceRows() const {
    CardRows rows = TextRow("act_discarddraw_line1");
    // The second text's rows are a temporary, so they can be moved over instead of copied.
    std::ranges::move(TextRow("act_discarddraw_line2", quantity), std::back_inserter(rows));
    return rows;
}

void EnemyDrawAction::Execute(BattleEntity* entity) {
    if (HeroBattleEntity* hero = entity->Opponent()->AsHero()) {
        // Added before DrawCards, so the end of the draw finds it. A monster opponent draws
        // nothing and completes at once.
        hero->DrawsCallback.Add(hero, Completion());
        hero->DrawCards(quantity);
    } else {
        ExecuteComplete();
    }
}

std::string EnemyDrawAction::OwnDescription() const {
    return QuantityText("act_enemydraw_desc");
}

CardRows EnemyDrawAction::FaceRows() const {
    return SentenceRows(QuantityText("act_enemydraw"), IconsToken,
                        {.icon = BattleIconType::Card, .c = quantity});
}

void KeepDiscardAction::Execute(BattleEntity* entity) {
    BattleEntity& discarder = *TargetOf(*entity);
    discarder.EnsureDeck(quantity, [self = Shared(), entity, &discarder] { self->Ask(*entity, discarder); });
}

void KeepDiscardAction::Ask(BattleEntity& owner, BattleEntity& discarder) {
    BattleCardList candidates = discarder.cards.TopCards(quantity);
    // A monster can't be asked, so it leaves the cards where they are.
    if (candidates.empty() || owner.IsMonster()) {
        ExecuteComplete();
        return;
    }

    IEntityLayout& layout = *owner.Layout();
    layout.PresentSelectionCallback.Add(&owner,
                                        [self = Shared()](BattleEntity& source, const BattleCardPtr& card) {
                                            self->discardCardFinal(source, card);
                                        });
    // The submit button stands for discarding the front card, which it passes on as if it had been
    // selected. That card is copied into the lambda here because the list is moved away in the
    // call below.
    owner.BM()->View()->PresentSubmitCallback.Add(
        &owner, [&owner, top = candidates.front()] { owner.Layout()->PresentCardSelected(top); });

    layout.PresentCards(discarder, std::move(candidates),
                        {.msg = UIText("act_keep_discard_label"),
                         .submitStr = UIText("btn_discard"),
                         .cancelStr = UIText("btn_keep")});
}

void KeepDiscardAction::discardCardFinal(BattleEntity& discarder, const BattleCardPtr& card) {
    // The deck is laid out again whether the card is kept or discarded.
    TidyDeck(discarder);
    // No card means that the player chose to keep it.
    if (!card) {
        ExecuteComplete();
        return;
    }

    discarder.DiscardCallback.Add(&discarder, Completion());
    discarder.DiscardCard(card);
}

std::string KeepDiscardAction::OwnDescription() const {
    return UIText("act_keepdiscard_desc");
}

CardRows KeepDiscardAction::FaceRows() const {
    return {{.pre_str = UIText("act_keepdiscard_card"), .preHeight = MediumText}};
}

void ReorderDeckAction::Execute(BattleEntity* entity) {
    BattleEntity& orderer = *TargetOf(*entity);
    const int wanted = secondaryTarget == ActionSecondaryTarget::TopDeck ? std::max(range, 1) : 0;
    orderer.EnsureDeck(wanted, [self = Shared(), entity, &orderer] { self->orderDeck(*entity, orderer); });
}

void ReorderDeckAction::orderDeck(BattleEntity& owner, BattleEntity& orderer) {
    // Any secondary target but TopDeck takes no cards, and the action then ends through
    // orderDeckFinal.
    cards = orderer.cards.TopCards(secondaryTarget == ActionSecondaryTarget::TopDeck ? range : 0);
    // The top of the deck is the end of the vector, so shrinking it removes the cards just copied:
    // 10 cards with 3 taken leave 7. Subtracting cards.size() rather than the range keeps the two
    // in step if fewer cards came back.
    orderer.cards.deck.resize(orderer.cards.deck.size() - cards.size());

    // Fewer than two cards need no ordering, but they are off the deck by now and still have to be
    // put back.
    if (cards.size() < 2) {
        orderDeckFinal(orderer);
    } else if (owner.IsHero()) {
        OrderByHand(owner, orderer);
    } else {
        OrderByLevel(owner, orderer);
    }
}

void ReorderDeckAction::OrderByHand(BattleEntity& owner, BattleEntity& orderer) {
    IEntityLayout& layout = *owner.Layout();
    // Which card was selected doesn't matter, as the arrows have already put the order into the
    // cards field.
    layout.PresentSelectionCallback.Add(
        &owner,
        [self = Shared()](BattleEntity& source, const BattleCardPtr&) { self->orderDeckFinal(source); });
    // The arrows appear only once the cards have been laid out. This callback holds a bare this
    // and relies on the selection callback's shared pointer to keep the action alive.
    layout.PresentedCallback.Add(this, [this, &owner] { SetCardArrows(owner); });
    // Passed without a move, unlike in DiscardAction, because the field goes on holding the order
    // that the arrows change.
    layout.PresentCards(orderer, cards,
                        {.msg = UIText("act_reorder_label"), .submitStr = UIText("btn_submit")});
}

// Runs in three steps, each started by the end of the one before: show the cards, sort them in
// view, then hide them and put them back. The input is off, so the player only watches.
void ReorderDeckAction::OrderByLevel(BattleEntity& owner, BattleEntity& orderer) {
    const auto putBack = [self = Shared(), &owner, &orderer] {
        owner.Layout()->HidePresent(orderer, self->cards, {});
        self->orderDeckFinal(orderer);
    };

    owner.Layout()->PresentedCallback.Add(&owner, [self = Shared(), &owner, putBack] {
        // Highest groupIndex first, and equal ones keep their order: 0, 2, 1, 2 becomes 2, 2, 1,
        // 0. As the first card goes back on top, the monster's highest card ends up there.
        std::ranges::stable_sort(self->cards, std::greater(), &BattleCard::groupIndex);
        // The end of the sorting is reported through the same callback as the end of the showing,
        // so the next step can only be added now.
        owner.Layout()->PresentedCallback.Add(&owner, putBack);
        owner.Layout()->SortPresentCards(self->cards, MonsterOrderSeconds, MonsterOrderDelay, true);
    });
    owner.Layout()->PresentCards(orderer, cards,
                                 {.msg = UIText("act_reorder_label"), .hide = true, .input = false});
}

/// The first card lies furthest to the right, so its left arrow moves it later.
void ReorderDeckAction::SetCardArrows(BattleEntity& owner) {
    // The cards at the ends lack a neighbour on one side. Of three cards, the first gets only a
    // left arrow, the middle one both, and the last only a right arrow.
    for (int index = 0; index < std::ssize(cards); ++index) {
        const auto move = [&](int dir) {
            // The click comes long after this loop, so index and dir are captured by value.
            return BattleCardCallback(
                this, [this, &owner, index, dir](const BattleCardPtr&) { SetCardOrder(owner, index, dir); });
        };

        IBattleViewCard& view = *cards[index]->ViewCard;
        view.ClearArrowCallbacks();
        if (index + 1 < std::ssize(cards)) {
            view.SetOnArrowLeftClickCallback(move(1));
        }
        if (index > 0) {
            view.SetOnArrowRightClickCallback(move(-1));
        }
    }
}

void ReorderDeckAction::SetCardOrder(BattleEntity& owner, int index, int dir) {
    // With A, B, C, index 0 and dir 1 this gives B, A, C. The neighbour exists because
    // SetCardArrows offers no arrow beyond either end.
    std::swap(cards[index], cards[index + dir]);
    // Every arrow holds an index from before the swap, so all are taken off until the cards have
    // moved and SetCardArrows hands out new ones.
    for (const BattleCardPtr& card : cards) {
        card->ViewCard->ClearArrowCallbacks();
    }

    owner.Layout()->PresentedCallback.Add(this, [this, &owner] { SetCardArrows(owner); });
    owner.Layout()->SortPresentCards(cards, SwapSeconds, 0.0f, false);
}

void ReorderDeckAction::orderDeckFinal(BattleEntity& orderer) {
    // Goes from the last card to the first, so that A of A, B, C is pushed last and lies on top of
    // the deck. It also leaves the field empty for the next use of the action.
    for (; !cards.empty(); cards.pop_back()) {
        cards.back()->ViewCard->ClearArrowCallbacks();
        orderer.cards.deck.push_back(cards.back());
    }

    TidyDeck(orderer);
    ExecuteComplete();
}

std::string ReorderDeckAction::OwnDescription() const {
    return UIText("act_reorder_desc");
}

CardRows ReorderDeckAction::FaceRows() const {
    return SentenceRows(UIText("act_reorder_card"), IconsToken, IconRow(range));
}

void FreezeAction::Execute(BattleEntity* entity) {
    const BattleEntity& opponent = *entity->Opponent();
    // Only a hand target on a hero freezes anything here. Other targets simply complete.
    if (opponent.IsHero() && target == ActionTarget::Hand) {
        for (const BattleCardPtr& held : opponent.cards.hand) {
            held->Freeze(1, false);
        }
    }
    ExecuteComplete();
}

BattleIconType FreezeAction::IconType() const {
    return target == ActionTarget::Hand ? BattleIconType::FreezeHand : BattleIconType::FreeseCard;
}

std::string FreezeAction::OwnDescription() const {
    return target == ActionTarget::Hand ? UIText("act_freeze_hand") : QuantityText("act_freeze_cards");
}

CardRows FreezeAction::FaceRows() const {
    // Freezing the hand is a single icon however many cards are held.
    return {IconRow(target == ActionTarget::Hand ? 1 : quantity)};
}

void HandPassiveFreezeAction::Describe(engine::Schema<HandPassiveFreezeAction>& schema) {
    schema.Base<AdvCardAction>();
    schema.Required("targetGroup", &HandPassiveFreezeAction::targetGroup);
    schema.Required("targetLevel", &HandPassiveFreezeAction::targetLevel);
}

void HandPassiveFreezeAction::Execute(BattleEntity* entity) {
    // The search is a method of its own and doesn't complete the action, so it can also be run
    // without playing the card.
    FreezeTarget(*entity);
    ExecuteComplete();
}

void HandPassiveFreezeAction::FreezeTarget(BattleEntity& holder) const {
    const BattleCardList& hand = holder.cards.hand;
    // Skill and level must both match, and groupIndex counts from 0, so a targetLevel of 2 means
    // the third level. With duplicates in hand only the first is frozen.
    const auto match = std::ranges::find_if(hand, [this](const BattleCardPtr& held) {
        return held->SkillGroup() == targetGroup && held->groupIndex == targetLevel;
    });

    // Without a match the iterator is the end of the hand and must not be dereferenced.
    if (holder.IsHero() && match != hand.end()) {
        (*match)->Freeze(0, true);
    }
}

CardRows HandPassiveFreezeAction::FaceRows() const {
    return TextRow("act_freeze_card_storm");
}

} // namespace ostrel
