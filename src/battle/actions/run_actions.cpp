/*
 * Carries out the actions that change the dungeon run: burning a class card, redealing the dungeon
 * hand, dealing a treasure and raising the monster's share of the gold. An action reaches the run
 * through `IBattleRun::current` and must end in `ExecuteComplete` or `ExecuteCancel`, often from a
 * callback that holds the action by `Shared()`. Burning goes from `Execute` through `Confirm` to
 * `Burn`, with null from either prompt leading to `Decline`. Its copies stay in `cards` and
 * `origs` until `cleanup`.
 */
#include "battle/actions/run_actions.h"

#include "battle/actions/action_text.h"
#include "battle/battle_card.h"
#include "battle/battle_entity.h"
#include "battle/battle_manager.h"
#include "battle/battle_run.h"
#include "battle/views/battle_view.h"
#include "battle/views/entity_layout.h"
#include "content/hero.h"

namespace ostrel {

static const engine::Registration<BurnClassCardAction, DungeonDiscardHandAction, DungeonDrawAction,
                                  GoldAction>
    registration;

void BurnClassCardAction::Execute(BattleEntity*) {
    IBattleRun& run = *IBattleRun::current;

    // This replaces `origs`, while the loop appends to `cards`. The two match by position only
    // because `cleanup` has emptied `cards` after any earlier use.
    origs = run.RunHero().ClassCards();
    for (const auto& orig : origs) {
        BattleCard& copy = *cards.emplace_back(orig->Clone());
        copy.SetViewCard(run.InstantiatePresentedCard());
        copy.ViewCard->EnableHighlight(true);
        copy.ViewCard->ResetScaleOnHighlight();
    }

    run.AskForCard(cards,
                   {.msg = UIText("burn_class_card"),
                    .submitStr = UIText("btn_select"),
                    .cancelStr = UIText("btn_cancel")},
                   [self = Shared()](const BattleCardPtr& picked) { self->Confirm(picked); });
}

void BurnClassCardAction::Confirm(const BattleCardPtr& picked) {
    if (!picked) {
        Decline();
        return;
    }

    // The picked copy is shown again by itself, and null now means that the player said no.
    IBattleRun::current->AskForCard(
        {picked},
        {.msg = UIText("burn_class_confirm"),
         .submitStr = UIText("btn_yes"),
         .cancelStr = UIText("btn_no"),
         .input = false},
        [self = Shared()](const BattleCardPtr& confirmed) { self->Burn(confirmed); });
}

void BurnClassCardAction::Burn(const BattleCardPtr& confirmed) {
    if (!confirmed) {
        Decline();
        return;
    }

    IBattleRun& run = *IBattleRun::current;
    // The confirmed card is a copy, so its position leads back to the hero's own card: the copy at
    // index 2 removes `origs[2]`.
    if (const auto place = std::ranges::find(cards, confirmed); place != cards.end()) {
        run.RunHero().RemoveClassCard(*origs[place - cards.begin()]);
        run.MarkDeckDirty();
    }

    IBattleViewCard& view = *confirmed->ViewCard;
    run.KeepPresentedCard(view);
    // The copies, this one among them, are destroyed only when the burn has ended, because
    // `cleanup` takes their views with them.
    view.burnCompleteCallback.Add([self = Shared()] {
        self->cleanup();
        self->ExecuteComplete();
    });
    view.Burn();
}

void BurnClassCardAction::Decline() {
    cleanup();
    ExecuteCancel();
}

void BurnClassCardAction::cleanup() {
    // Only the copies are destroyed. The hero's cards in `origs` are merely let go.
    for (const BattleCardPtr& copy : cards) {
        copy->Destroy();
    }
    cards.clear();
    origs.clear();
}

void DungeonDiscardHandAction::Describe(engine::Schema<DungeonDiscardHandAction>& schema) {
    schema.Base<AdvCardAction>();
    schema.Field("drawCount", &DungeonDiscardHandAction::drawCount);
}

void DungeonDiscardHandAction::Execute(BattleEntity*) {
    // The new hand is dealt from the discard's callback, so it cannot mix with the old one.
    IBattleRun::current->DiscardDungeonHand([self = Shared()] {
        IBattleRun::current->DealDungeonHand(self->drawCount);
        self->ExecuteComplete();
    });
}

void DungeonDrawAction::Describe(engine::Schema<DungeonDrawAction>& schema) {
    schema.Base<AdvCardAction>();
    schema.Required("cardtype", &DungeonDrawAction::cardtype);
}

void DungeonDrawAction::Execute(BattleEntity*) {
    // Only treasure is ever dealt; another kind has nothing to wait for.
    if (cardtype != CardType::TREASURE) {
        ExecuteComplete();
        return;
    }

    // An empty pool deals nothing, and the favour is not paid.
    if (!IBattleRun::current->DealTreasure(Completion())) {
        // When treasure is dealt, the `Completion()` handed over above ends the action instead.
        ExecuteCancel();
    }
}

void GoldAction::Execute(BattleEntity* entity) {
    IBattleRun* run = IBattleRun::current;
    // The null test must come first. A twin changes nothing here, so working out a turn in advance
    // leaves the run's gold alone.
    if (run == nullptr || entity->IsHero() || entity->IsPrecalc() || run->SnowmanGold() >= 1.0f) {
        ExecuteComplete();
        return;
    }

    const float before = run->SnowmanGold();
    // The share stops at the whole: with 0.9 already taken and a `quantity` of 25, only 0.1 is
    // added.
    run->AddSnowmanTake(std::min(static_cast<float>(quantity) / 100.0f, 1.0f - before));

    IBattleView& view = *entity->BM()->View();
    view.ProfitCompleteCallback.Add(entity, Completion());
    view.ProfitableGold(before, run->SnowmanGold());
}

std::string GoldAction::OwnDescription() const {
    return QuantityText("act_gain_skill_enemy");
}

CardRows GoldAction::FaceRows() const {
    return SentenceRows(FilledText("act_steal_gold", {{"{PERCENT}", quantity}}), IconsToken,
                        {.icon = BattleIconType::Coin, .c = 1}, SmallText);
}

} // namespace ostrel
