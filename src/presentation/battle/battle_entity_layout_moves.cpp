#include "presentation/battle/battle_entity_layout.h"

#include "battle/battle_entity.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/battle/card_motion.h"
#include "presentation/battle/pace.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"

namespace ostrel {

namespace {

/// How much a card swells as it is lifted from one place to another.
constexpr float LiftScale = 1.2f;

constexpr float TurnSeconds = 0.5f;
constexpr engine::Vec2 TurnLift{20.0f, 10.0f};

/// A card turned over on its deck is read where it lies, as the card to come: the deck shows its cards at two
/// thirds of their size, and this brings the one turned over back to about the size of a card in the hand,
/// where its words are above the floor of readable text (SmallestReadEmShare).
constexpr float TurnedOverScale = 1.5f;
/// So large, it would reach up over the row of effects above the deck; it lies lower instead, its top edge
/// about level with the deck's, in the deck's own measure.
constexpr float TurnedOverDrop = 90.0f;

constexpr float PlaySeconds = 0.3f;

/// Where a monster's card swings out to, in shares of where it starts.
constexpr engine::Vec3 PlayArc{-0.6f, 0.5f, 0.0f};

constexpr float DiscardSeconds = 0.5f;
constexpr float DiscardPause = 0.02f;
constexpr float DiscardTilt = 5.0f;
constexpr float SnapSeconds = 0.01f;
constexpr float SnapDelay = 0.05f;

constexpr float ReshuffleStagger = 0.05f;
constexpr float ReshufflePause = 0.5f;
constexpr float DrawSortSeconds = 1.0f;

// The steps in which a copied, stolen or gained card is shown off.
constexpr float BringSeconds = 0.5f;
constexpr float ShowSeconds = 0.8f;
constexpr float ReturnSeconds = 0.6f;
constexpr float StolenPause = 1.0f;
constexpr float TuckSeconds = 0.3f;

} // namespace

void BattleEntityLayout::ShowTopCard() {
    if (MonoBattleCard* top = ViewOf(m_entity->cards.getTopDeckCard());
        top != nullptr && !top->ShowingFront()) {
        Start(TurnOver(top));
    }
}

/// The deck itself is turned away, so a card that shows its back in it shows its face to the player.
engine::Sequence BattleEntityLayout::TurnOver(CardRef card) {
    const float time = Scaled(TurnSeconds);
    const engine::Vec3 rest =
        DeckPosition(card->Self().SiblingIndex(), IsMonster()) - engine::Vec3(0.0f, TurnedOverDrop, 0.0f);
    const auto isOnDeck = [&] { return card && card->Self().Parent() == deck; };

    card->Self().Tween().Move(rest + engine::Vec3(IsMonster() ? -TurnLift.x : TurnLift.x, TurnLift.y, 0.0f),
                              time);
    card->Self().Tween().Scale(LiftScale * TurnedOverScale, time);
    co_await engine::Seconds(time * 0.5f);

    if (isOnDeck()) {
        card->ShowBack(time);
    }
    co_await engine::Seconds(time * 0.5f);

    if (isOnDeck()) {
        card->Self().Tween().Move(rest, time);
        card->Self().Tween().Scale(TurnedOverScale, time);
        card->ResetScaleOnHighlight();
    }
}

void BattleEntityLayout::PlayCard(const BattleCardPtr& card, float time, bool concealed) {
    MonoBattleCard& view = *ViewOf(card);
    view.Self().SetParent(played);
    if (HasCarosel()) {
        handCarosel->RemoveCard(*card, true);
    }

    if (time > 0.0f) {
        Start(Play(&view, concealed));
        return;
    }

    MoveCard(view, {}, 0.0f);
    FadeGrey(view, 0.0f, 0.0f);
    PlayedCallback.TakeAndFire();
}

engine::Sequence BattleEntityLayout::Play(CardRef card, bool concealed) {
    const float time = Scaled(PlaySeconds);
    card->Self().Tween().Stop();
    co_await engine::NextFrame();

    if (card) {
        engine::Tweener tween = card->Self().Tween();
        if (const engine::Vec3 from = card->Self().LocalPosition(); IsMonster()) {
            tween.MoveAlong({from, from * PlayArc, {}}, time);
        } else {
            tween.Move({}, time);
        }
        tween.Rotate({}, time);
        tween.Scale(LiftScale, time * 0.5f);

        FadeGrey(*card, 0.0f, time / 3.0f);
        card->Confused(concealed);
    }
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    co_await engine::Seconds(time * 0.25f);

    if (card) {
        card->Self().Tween().Scale(1.0f, time * 0.5f, {.ease = engine::Ease::OutQuad});
    }
    co_await engine::Seconds(time * 0.5f);
    PlayedCallback.TakeAndFire();
}

void BattleEntityLayout::DiscardCard(const BattleCardPtr& card) {
    SoundManager::TriggerSFXEvent(SFXEventBattle::DrawCard);
    MonoBattleCard& view = *ViewOf(card);
    view.Self().SetParent(playedDiscard);
    view.Confused(false);

    // Sorting would snap a hand that was put away back into its row.
    if (handCarosel) {
        handCarosel->RemoveCard(*card, handCarosel->IsMaximised());
    }

    view.Self().Tween().Stop();
    view.visuals->Tween().Stop();
    view.visuals->Tween().Scale(1.0f, SnapSeconds, {.delay = SnapDelay});
    view.visuals->Tween().Move({}, SnapSeconds);
    Start(Discard(&view));
}

engine::Sequence BattleEntityLayout::Discard(CardRef card) {
    const float time = Scaled(DiscardSeconds);
    const engine::Vec3 place(0, 0, discard->ChildCount());

    // A reshuffle may take the card back before it has landed.
    const auto isOnItsWay = [&] { return card && card->Self().Parent() == playedDiscard; };
    co_await engine::Seconds(DiscardPause);

    if (isOnItsWay()) {
        engine::Tweener tween = card->Self().Tween();
        tween.Move(place, time);
        tween.Rotate({0.0f, 0.0f, engine::DecorRng().Range(-DiscardTilt, DiscardTilt)}, time);
        tween.Scale(card->Self().LocalScale() * LiftScale, time * 0.5f);
        FadeGrey(*card, 1.0f, time);
    }
    co_await engine::Seconds(time * 0.25f);

    if (isOnItsWay()) {
        card->Self().Tween().Scale(1.0f, time * 0.5f);
    }
    co_await engine::Seconds(time * 0.25f);

    if (isOnItsWay()) {
        card->Self().SetParent(discard);
    }
    DiscardCallback.TakeAndFire();
}

engine::Sequence BattleEntityLayout::Reshuffle(float time) {
    const float seconds = Scaled(time);
    if (discard->ChildCount() > 0) {
        SoundManager::TriggerSFXEvent(SFXEventGeneral::CardShuffle);
    }

    while (discard->ChildCount() > 0) {
        MonoBattleCard& card = *discard->Children().back()->Get<MonoBattleCard>();
        const engine::Vec3 place = DeckPosition(deck->ChildCount(), IsMonster());
        card.Self().SetParent(deck);
        MoveCard(card, {.position = place}, seconds);
        FadeGrey(card, 0.0f, seconds);

        if (seconds != 0.0f) {
            co_await engine::Seconds(ReshuffleStagger);
        }
    }
    if (seconds > 0.0f) {
        co_await engine::Seconds(Scaled(ReshufflePause));
    }

    // The rules also shuffle in whatever was discarded in the meantime.
    BattleCardGroup& piles = m_entity->cards;
    for (const BattleCardPtr& card : piles.discard) {
        ViewOf(card)->Self().SetParent(deck);
        FadeGrey(*ViewOf(card), 0.0f, 0.0f);
    }

    piles.DiscardToDeck();
    piles.shuffleDeck(false);
    SortDeck(0.0f, 0.0f, 0.0f);
    DiscardToDeckCallback.TakeAndFire();
}

void BattleEntityLayout::DrawCard(const BattleCardPtr& card, float delay) {
    MonoBattleCard& view = *ViewOf(card);
    JoinHand(view);

    // The rules lay a short hand out in its row as soon as the draw is over, so it is not fanned in between.
    if (HasCarosel() && handCarosel->Count() <= handCarosel->frontCardCount) {
        handCarosel->Maximise(TuckSeconds, -1);
    }
    SortHand(DrawSortSeconds, 0.0f, nullptr);
    view.EnableHighlight(true);

    After(Scaled(delay), [this] { DrawCallback.TakeAndFire(); });
    SoundManager::TriggerSFXEvent(SFXEventBattle::DrawCard);
}

void BattleEntityLayout::PresentClone(IBattleViewCard* card, float time) {
    if (MonoBattleCard* view = ViewOf(card)) {
        view->Self().SetParent(clonedPresent);
        MoveCard(*view, {}, Scaled(std::max(time, 0.0f)));
    }
}

void BattleEntityLayout::CloneCard(IBattleViewCard* origCard, IBattleViewCard* card) {
    Start(Clone(ViewOf(origCard), ViewOf(card)));
}

engine::Sequence BattleEntityLayout::Clone(CardRef original, CardRef copy) {
    auto& other = dynamic_cast<BattleEntityLayout&>(*m_entity->Opponent()->Layout());
    const engine::Ref<engine::Node> home = original->Self().Parent();

    other.PresentClone(original, BringSeconds);
    co_await engine::Seconds(Scaled(BringSeconds));

    other.PresentClone(copy, 0.0f);
    PresentClone(copy, BringSeconds);
    co_await engine::Seconds(Scaled(ShowSeconds));

    if (copy) {
        JoinHand(*copy);
    }
    SortHand(ReturnSeconds, 0.0f, nullptr);

    if (original && original->Self().Parent() == other.clonedPresent) {
        if (home == other.deck) {
            other.AddCardToDeck(original, ReturnSeconds);
        } else {
            original->Self().SetParent(home);
            MoveCard(*original, {}, Scaled(ReturnSeconds));
        }
    }
    co_await engine::Seconds(Scaled(ShowSeconds));
    CloneCallback.TakeAndFire();
}

void BattleEntityLayout::StealCard(IBattleViewCard* card) {
    SoundManager::TriggerSFXEvent(SFXEventBattle::DrawCard);
    Start(Steal(ViewOf(card)));
}

engine::Sequence BattleEntityLayout::Steal(CardRef card) {
    PresentClone(card, BringSeconds);
    card->Confused(false);
    co_await engine::Seconds(Scaled(StolenPause));

    if (card && IsMonster()) {
        co_await ShowBesideDeck(card, ShowSeconds, Scaled(ShowSeconds));
    } else if (card) {
        JoinHand(*card);
        SortHand(ShowSeconds, 0.0f, nullptr);
        co_await engine::Seconds(Scaled(ShowSeconds));
    }
    PresentedCallback.TakeAndFire();
}

void BattleEntityLayout::GainCard(const BattleCardPtr& card) {
    SoundManager::TriggerSFXEvent(SFXEventBattle::DrawCard);
    Start(Gain(ViewOf(card)));
}

engine::Sequence BattleEntityLayout::Gain(CardRef card) {
    const float time = Scaled(ShowSeconds);
    PresentClone(card, 0.0f);
    card->Self().SetLocalScale(0.0f);
    card->Self().Tween().Scale(1.0f, time);
    co_await engine::Seconds(time);

    if (card) {
        co_await ShowBesideDeck(card, time, time);
    }
    GainCardCallback.TakeAndFire();
}

/// The card takes part in the deck's sort from a holder of its own, and so stays in sight while room is made.
engine::Sequence BattleEntityLayout::ShowBesideDeck(CardRef card, float sortTime, float seconds) {
    card->Self().SetParent(deck);
    SortDeck(sortTime, 0.0f, 0.0f);
    card->Self().SetParent(deckPresent);
    co_await engine::Seconds(seconds);

    if (card && card->Self().Parent() == deckPresent) {
        card->Self().SetParent(deck);
        SortDeck(TuckSeconds, 0.0f, 0.0f);
    }
}

} // namespace ostrel
