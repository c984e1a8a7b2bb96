/*
 * Deals the hand, keeps it in order, and discards it. DrawHand puts the cards in the hand at once,
 * face down, and a coroutine then flies them to their places and turns them over. After a fresh
 * deal that coroutine asks for PlayCards; cardPlayed counts what is played and asks for EmptyHand
 * at the limit. EmptyHand starts a second coroutine, which destroys the cards and then fires
 * discardCallback. Placing, cancelling and playing a card each end in RecheckPath, so the hero's
 * route follows the map.
 */
#include "app/prefab_cache.h"
#include "app/widgets/ui_selectable.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "content/records/treasure_data.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "home/model/ostrel.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/tutorial/tutorial_step.h"
#include "map/dungeon_layout.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/mono_card.h"
#include "run/battle_link.h"
#include "run/deal.h"
#include "run/dungeon_state_manager.h"
#include "run/hand_bar.h"

namespace ostrel {

namespace {

constexpr float DealPause = 0.5f;
constexpr float FlightSeconds = 0.5f;
constexpr float TurnSeconds = 0.25f;
constexpr float DealStagger = 0.1f;
constexpr float SortSeconds = 0.3f;
constexpr float DiscardPause = 0.1f;
constexpr float DiscardStagger = 0.1f;
constexpr float DiscardSeconds = 0.2f;

constexpr float DealtScale = 0.5f;
constexpr engine::Vec3 FaceDown{0.0f, 180.0f, 0.0f};
constexpr engine::Vec3 EdgeOn{0.0f, 1.0f, 1.0f};
constexpr engine::Vec3 BelowStone{-0.8f, -2.0f, 0.0f};

constexpr float UnrollSpeed = 2.0f;
constexpr float TooltipDelay = 0.5f;

// Shortens a time by the chosen animation speed: at speed 2, a flight of 0.5 seconds takes 0.25.
float Paced(float seconds) {
    return seconds / AnimationSpeed();
}

engine::Vec3 HandSlot(int place) {
    return {CardWidth * static_cast<float>(place), 0.0f, 0.0f};
}

} // namespace

void DungeonStateManager::PrepareBoard() {
    CommonDungeonManager::PrepareBoard();
    battleLink = std::make_shared<BattleLink>(*this);

    // Needed before the first deal, because MakeFaceDownCard and ClaimCard put their cards under
    // hand_pos.
    hand_pos = handBar->hand;
    cardoutline = handBar->cardoutline;
    unhighlightedSelect = handBar->unhighlightedSelect;
    favour = handBar->favour;
    handBar->endturn_btn->onClick.Add(this, &DungeonStateManager::EndTurnSubmit);
}

Card* DungeonStateManager::CardInHand(int i) const {
    return i >= 0 && i < CardsInHand() ? hand[i].get() : nullptr;
}

void DungeonStateManager::DrawHand(int size, const TutorialCards* tutorialCards, bool resetPlayed) {
    if (resetPlayed) {
        cards_played = 0;
    }

    const DealRules rules = DealRules::For(*quest, *hero, *ostrel, turn);
    const int held = CardsInHand();
    // A size below 1 stands for HAND_SIZE, and cards already held count towards it. With size 5
    // and 2 cards held, 3 are drawn; if enough are held, the loop draws none.
    const int toDraw = (size >= 1 ? size : HAND_SIZE) - held;
    bool hasMonster = std::ranges::count(hand, CardType::MONSTER, &Card::type) > 0;

    for (int i = 0; i < toDraw; ++i) {
        // The tutorial list goes by place in the hand and not by draw: with 1 card held, the first
        // draw takes entry 1. Places beyond the end of the list are drawn at random.
        const bool scripted = tutorialCards != nullptr && held + i < std::ssize(*tutorialCards);
        const TutorialCard* named = scripted ? &(*tutorialCards)[held + i] : nullptr;
        const CardType drawn = DrawCardType(rules, i, hasMonster);
        const CardType type = scripted ? named->type : drawn;

        DrawCard(type, DrawRange(rules, type, hasMonster), i, named, toDraw);
        // Later draws of the same deal must know of a monster drawn earlier, as both the type and
        // the range depend on it.
        hasMonster = hasMonster || type == CardType::MONSTER;
    }

    // Kept so that EmptyHand can stop a deal that is still running.
    deal_coro = Start(drawHandAnim(resetPlayed));
    SoundManager::TriggerSFXEvent(SFXEventGeneral::CardShuffle);
}

// Null means that there is no such card, and the callers then add nothing to the hand. The index
// matters only for tiles, the range only for monsters and treasures.
std::shared_ptr<const ICard> DungeonStateManager::DrawCardData(CardType type, int range, int index) const {
    switch (type) {
    case CardType::TILE:
        return std::make_shared<LayoutTile>(dungeonLayout->DrawRandomTile(index));
    case CardType::MONSTER:
        return quest->GetRandomMonster(hero->Level(), range);
    case CardType::TREASURE:
        return ostrel->GetRandomTreasure(hero->Level(), range);
    case CardType::MAP:
        return ostrel->GetTreasureByName("PirateMap");
    default:
        return nullptr;
    }
}

std::shared_ptr<const ICard> DungeonStateManager::NamedCardData(const TutorialCard& named) const {
    switch (named.type) {
    case CardType::TILE:
        return std::make_shared<LayoutTile>(dungeonLayout->DrawNamedTileById(named.cardId));
    case CardType::MONSTER:
        return quest->GetMonsterByName(named.cardId);
    case CardType::TREASURE:
        return ostrel->GetTreasureByName(named.cardId);
    default:
        // Types that are not looked up by id, such as MAP, are drawn the usual way.
        return DrawCardData(named.type, 0, 0);
    }
}

// Makes the view only; putting the card in the hand is left to the caller. The half turn and the
// half scale set here are undone by TurnOver.
MonoCard& DungeonStateManager::MakeFaceDownCard(std::shared_ptr<const ICard> data) const {
    MonoCard& view = *PrefabCache::Instantiate<MonoCard>("Card", hand_pos);
    view.disableTraitTooltip = true;
    view.hoverAnchorType = MonoCard::CardHoverAnchorType::Bottom;
    view.Self().SetLocalRotation(FaceDown);
    view.Self().SetLocalScale(DealtScale);
    view.Show(std::move(data));
    return view;
}

void DungeonStateManager::DrawCard(CardType type, int range, int index, const TutorialCard* tutCard,
                                   int numCardsToDraw) {
    std::shared_ptr<const ICard> data =
        tutCard != nullptr ? NamedCardData(*tutCard) : DrawCardData(type, range, index);
    if (!data) {
        return;
    }

    MonoCard& view = MakeFaceDownCard(std::move(data));
    if (index == 0) {
        view.hoverAnchorType = MonoCard::CardHoverAnchorType::BottomLeft;
    }

    if (numCardsToDraw > 1) {
        const float offset = DealOffset(index, numCardsToDraw, handBar->cardDrawOffset);
        view.Self().SetWorldPosition(handBar->cardDrawStartPos->WorldPosition() +
                                     engine::Vec3(offset, 0.0f, 0.0f));
    } else {
        view.Self().SetLocalPosition(favour->favourStone->WorldPosition());
    }
    // Added before it has been turned over, so the hand's count is right as soon as DrawHand
    // returns.
    hand.push_back(view.CardObj());
}

/// Flies a card to its place and shows its face. After a redraw the player may pick it up on the way.
engine::Sequence DungeonStateManager::TurnOver(std::shared_ptr<Card> card, int place) {
    const engine::Ref<MonoCard> view = ViewOf(*card);
    view->Self().Tween().Move(HandSlot(place), Paced(FlightSeconds));
    // A card that the player is placing keeps its scale. This is asked again after the wait, since
    // the card may be picked up in between.
    if (card != placing_card) {
        view->Self().Tween().Scale(DealtScale, 0.0f);
        view->Self().Tween().Scale(EdgeOn, Paced(TurnSeconds));
    }
    co_await engine::Seconds(Paced(DealStagger));

    // The view can be gone by the end of the wait, so it is tested before each use.
    if (view) {
        view->Self().SetLocalRotation(engine::Vec3{});
    }
    if (view && card != placing_card) {
        view->Self().Tween().Scale(1.0f, Paced(TurnSeconds));
    }
    SoundManager::TriggerSFXEvent(SFXEventGeneral::CardSingle);
}

engine::Sequence DungeonStateManager::drawHandAnim(bool thenPlay) {
    // A copy, because the hand can change during the waits. When selectedLoot is set, the first
    // card is left out: of 5 cards in hand, 4 are turned over.
    const Hand dealt(hand.begin() + (selectedLoot && !hand.empty() ? 1 : 0), hand.end());
    co_await engine::Seconds(Paced(DealPause));

    handBar->FitHand(CardsInHand());
    for (const std::shared_ptr<Card>& card : dealt) {
        // Looked up afresh for each card: one that has left the hand is skipped, and those behind
        // it fly to the place they have now.
        if (const auto place = std::ranges::find(hand, card); place != hand.end()) {
            co_await TurnOver(card, static_cast<int>(place - hand.begin()));
        }
    }
    selectedLoot = false;
    co_await engine::Seconds(Paced(DealPause));

    if (thenPlay) {
        SetState(State::PlayCards);
    }
}

// False when there is no treasure to give. Otherwise the card joins the hand only at the end of
// its animation, so until then CardsInHand does not count it.
bool DungeonStateManager::DrawTreasureCard() {
    std::shared_ptr<const ICard> data = DrawCardData(CardType::TREASURE, 0, 0);
    if (!data) {
        return false;
    }

    MonoCard& view = MakeFaceDownCard(std::move(data));
    view.Self().SetWorldPosition(favour->favourStone->WorldPosition() + BelowStone);
    Start(drawFavourTreasureAnim(view.CardObj()));
    SortHand();
    return true;
}

engine::Sequence DungeonStateManager::drawFavourTreasureAnim(std::shared_ptr<Card> card) {
    co_await engine::Seconds(Paced(DealPause));

    // Makes room for the card in flight. With 3 cards in hand the bar is fitted for 4, and the new
    // card goes to place 3, counted from 0.
    handBar->FitHand(CardsInHand() + 1);
    co_await TurnOver(card, CardsInHand());
    co_await engine::Seconds(Paced(DealPause));

    // From here on the card counts as held. SetHandPlayable has to follow, since it goes through
    // the hand to give each card its callbacks, and drawCallback fires last, when the card is
    // ready for use.
    hand.push_back(card);
    SortHand();
    UpdateFavour();
    SetHandPlayable();
    drawCallback.TakeAndFire();
}

void DungeonStateManager::ClaimCard(std::shared_ptr<Card> card) {
    MonoCard& view = *ViewOf(*card);
    view.Self().SetParent(hand_pos);
    // The slot is worked out before the card is added, so the present count is the index of the
    // first free place.
    view.Self().Tween().Move(HandSlot(CardsInHand()), Paced(FlightSeconds));
    view.Self().SetLocalScale(1.0f);
    view.ClearCallbacks();
    // The shared pointer is moved from here, so the view has to be used before this line.
    hand.push_back(std::move(card));
}

void DungeonStateManager::SortHand() {
    const float spacing = HandSpacing(CardsInHand());
    float place = 0.0f;

    for (const auto& card : hand) {
        // Each card lies one unit lower in z than the one before it: the third goes to x = 2 *
        // spacing and z = -2.
        card->ViewCard()->MoveTo({spacing * place, 0.0f, -place}, SortSeconds, 0.0f);
        place += 1.0f;
    }
    handBar->FitHand(CardsInHand());
}

void DungeonStateManager::SetHandPlayable() {
    for (const auto& card : hand) {
        MonoCard* view = ViewOf(*card);
        // Clearing first lets this be called again for the same hand without a callback being
        // added twice.
        view->ClearCallbacks();

        view->SetOnClickCallback([view](CardEvent& event) {
            // Clicks are taken only from touch, where a tap opens the details; with a pointer the
            // enter and exit callbacks below do that.
            event.handled = Input().IsTouch();

            // A room has no scroll to tell that it is open, so no second tap would put it back.
            if (event.handled && event.card.type == CardType::TILE) {
                ExamineCard(event.card);
            } else if (event.handled) {
                view->ToggleScoll(true);
            }
        });
        view->OnEnterCallback.Add([view](CardEvent&) {
            view->ScrollUp(UnrollSpeed, true);
            view->ShowTooltips(TooltipDelay, true);
        });
        view->OnExitCallback.Add([view](CardEvent&) {
            view->ScrollDown();
            view->HideTooltips();
        });
        view->OnPointerDownCallback.Add(this, &DungeonStateManager::CardPressed);
        view->OnPointerUpCallback.Add(this, &DungeonStateManager::CardReleased);
    }
}

void DungeonStateManager::SetHandUnplayable(bool excludePlaying) {
    for (const auto& card : hand) {
        // With excludePlaying set, the card being placed keeps its callbacks, so its drag can
        // still be finished.
        if (!excludePlaying || card != placing_card) {
            card->ViewCard()->ClearCallbacks();

            // Or it would grow under a passing mouse, and hide the cells above it.
            ViewOf(*card)->canHighlight = false;
        }
    }
}

void DungeonStateManager::CloseHandDetails() {
    for (const auto& card : hand) {
        if (MonoCard* view = ViewOf(*card)) {
            view->HideTooltips();
            if (view->IsUnrolled()) {
                view->ScrollDown();
            }
        }
    }
}

void DungeonStateManager::setCardsToPlay() {
    handBar->ShowCardsLeft(CardsLeftToPlay());
}

void DungeonStateManager::EmptyHand() {
    // The deal and the drag stop before the discard starts, or they would go on moving the same
    // cards.
    deal_coro.Stop();
    stopDragCoro();
    ClearNavList();
    SetHandUnplayable(false);
    Start(discardHandAnim());
}

engine::Sequence DungeonStateManager::discardHandAnim() {
    co_await engine::Seconds(Paced(DiscardPause));

    // Goes through a copy, as the hand may change while the coroutine waits.
    for (const std::shared_ptr<Card>& card : Hand(hand)) {
        co_await engine::Seconds(DiscardStagger);

        if (const MonoCard* view = ViewOf(*card)) {
            view->Self().Tween().Move(handBar->cardDiscardEndPos->WorldPosition(), Paced(DiscardSeconds),
                                      {.space = engine::Space::World});
        }
        SoundManager::TriggerSFXEvent(SFXEventGeneral::CardSingle);
    }

    // The hand is emptied before the callback fires, so a new deal started from there does not
    // count the old cards.
    wipeHand();
    discardCallback.TakeAndFire();
}

void DungeonStateManager::wipeHand() {
    // The member is already empty while the cards are being destroyed, so nothing called from
    // Destroy finds a half-destroyed hand.
    for (const auto& card : std::exchange(hand, {})) {
        card->Destroy();
    }
}

bool DungeonStateManager::StartPlayCard(MonoCard& mcard) {
    // In any other state, asking for PlayingCard would take the place of what is due next.
    if (state != State::PlayCards || next_state != State::PlayCards ||
        !CommonDungeonManager::StartPlayCard(mcard)) {
        return false;
    }

    SetState(State::PlayingCard);
    return true;
}

void DungeonStateManager::SetPlacingTile(DungeonTile* tile, float time) {
    CommonDungeonManager::SetPlacingTile(tile, time);
    // Comes after the base call, so that the route takes the newly placed room into account.
    RecheckPath();
}

void DungeonStateManager::CancelPlaying() {
    CommonDungeonManager::CancelPlaying();
    RecheckPath();
}

void DungeonStateManager::endPlacing() {
    CommonDungeonManager::endPlacing();
    SetState(State::PlayCards);
}

void DungeonStateManager::TileAdded(const LayoutTile& tile, int x, int y, bool basic) {
    // Each room laid is worth one gold, though GainGold pays nothing during Setup.
    GainGold(GoldType::Map, 1);
    CommonDungeonManager::TileAdded(tile, x, y, basic);
}

void DungeonStateManager::cardPlayed() {
    ++cards_played;
    validPlacing = {};

    // An armed override takes the place of both usual outcomes, even on the last card. Otherwise,
    // with a limit of 3, the first two cards rebuild the input list and the third asks for
    // EmptyHand.
    if (cardPlayedOverrideCallback.IsArmed()) {
        cardPlayedOverrideCallback.TakeAndFire();
    } else if (cards_played < CARDS_TO_PLAY) {
        RebuildInputList(InterestMode::None, true, NavMinDistance);
    } else {
        SetState(State::EmptyHand);
    }

    // Done whatever the branch above: the gap in the hand is closed, and the monsters' map traits
    // and the hero's route are brought up to date with the new map.
    SortHand();
    CheckMapTraits();
    RecheckPath();
}

} // namespace ostrel
