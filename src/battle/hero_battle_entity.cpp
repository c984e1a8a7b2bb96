/*
 * Sets up the hero's health and deck, draws his hand and plays cards from it. Drawing is a chain:
 * `ContinueDrawing` asks for a deck, `DrawCard` hands one card to the layout, and the layout's
 * callback leads through `CardDrawn` back to `ContinueDrawing`. When the count is used up or no
 * card comes, `FinishDrawing` fires `DrawsCallback`, on which the start of a turn and the setup of
 * the hand both wait. A twin has no hero of its own, so what it needs to know is read through
 * `OrigHero`.
 */
#include "battle/hero_battle_entity.h"

#include "battle/actions/pile_actions.h"
#include "battle/battle_card.h"
#include "battle/battle_manager.h"
#include "battle/card_data.h"
#include "battle/monster_battle_entity.h"
#include "battle/views/battle_view.h"
#include "battle/views/entity_layout.h"
#include "content/hero.h"
#include "content/monster.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "content/skills_manager.h"
#include "engine/core/random.h"
#include "map/dungeon_tile.h"
#include "persistence/online/achievement_id.h"

namespace ostrel {

namespace {

constexpr int HubrisHearts = 1;
constexpr int DeathwishHearts = 2;
constexpr int HydratedHearts = 2;
constexpr int PatronFatesHearts = 2;
constexpr int BisectAchievementTurns = 2;

constexpr float HandSeconds = 1.0f;
constexpr float LastDrawDelay = 0.3f;
constexpr float NextDrawDelay = 0.01f;

// Equal is not outmatched: against a dread of 3, a hero of level 2 is, and one of level 3 is not.
bool IsOutmatched(const Hero& hero, const Monster* monster) {
    return monster != nullptr && hero.Level() < monster->monsterData()->dread;
}

} // namespace

HeroBattleEntity::HeroBattleEntity(BattleManager* bm, std::shared_ptr<Hero> hero, const Monster* origMonster)
    : BattleEntity(bm), m_hero(std::move(hero)) {
    if (m_hero) {
        m_health = m_hero->Health() + SituationHealth(origMonster);
    }
    // Without a manager no layout is bound, and `HasTrait` takes the missing layout as its sign to
    // ask the hero directly.
    if (bm == nullptr) {
        return;
    }

    if (m_hero) {
        BindLayout(View().getHeroLayout());
    } else {
        BindHeadlessLayout();
    }
    // Goes through `Layout()`, so it has to follow the binding above.
    SetExpression(Expression::Worried);
}

// A bonus needs both the trait and its situation, and the bonuses add up: an outmatched hero with
// Hubris and Deathwish starts with 1 + 2 = 3 more health. The caller must have checked that there
// is a hero.
int HeroBattleEntity::SituationHealth(const Monster* origMonster) const {
    const bool outmatched = IsOutmatched(*m_hero, origMonster);
    const DungeonTile* tile = m_hero->CurrentTile();
    const auto bonus = [this](Trait trait, bool applies, int hearts) {
        return applies && m_hero->HasTrait(trait) ? hearts : 0;
    };

    return bonus(Trait::Hubris, outmatched, HubrisHearts) +
           bonus(Trait::Deathwish, outmatched, DeathwishHearts) +
           bonus(Trait::Hydrated, tile != nullptr && tile->HasFountain(), HydratedHearts) +
           bonus(Trait::PatronFates, tile != nullptr && tile->HasFavour(), PatronFatesHearts);
}

std::string HeroBattleEntity::Name() const {
    return OrigHero()->classData()->className.Text();
}

std::string HeroBattleEntity::ToString() const {
    return fmt::format("<color=#0094FF><b>Hero{}</b></color>", IsPrecalc() ? " (PRECALC)" : "");
}

// From here on `OrigHero` gives null, for a twin of this entity too. `Name`, `IsOfClass`,
// `IsEmptyHanded` and `SkillLevel` use it unchecked, so they must not be called afterwards.
void HeroBattleEntity::Destroy() {
    m_hero = nullptr;
    DrawsCallback.Clear();
    BattleEntity::Destroy();
}

const std::shared_ptr<Hero>& HeroBattleEntity::OrigHero() const {
    return Root().AsHero()->m_hero;
}

bool HeroBattleEntity::IsOfClass(std::string_view lowerCaseName) const {
    return OrigHero()->classData()->IsNamed(lowerCaseName);
}

bool HeroBattleEntity::IsEmptyHanded() const {
    return !OrigHero()->GetSlotItem(EquipmentSlot::Weapon) &&
           !OrigHero()->GetSlotItem(EquipmentSlot::Offhand);
}

std::vector<Trait> HeroBattleEntity::getEnityTraits() const {
    return OrigHero()->Traits();
}

bool HeroBattleEntity::HasTrait(Trait trait) const {
    if (Layout() != nullptr) {
        return BattleEntity::HasTrait(trait);
    }
    return OrigHero() && OrigHero()->HasTrait(trait);
}

bool HeroBattleEntity::HasActiveTrait(Trait trait) const {
    // Depends on the equipment alone: a weapon or an offhand item switches the trait off, and the
    // base class is not asked.
    if (trait == Trait::WayoftheFist) {
        return HasTrait(trait) && IsEmptyHanded();
    }
    return BattleEntity::HasActiveTrait(trait);
}

int HeroBattleEntity::SkillLevel(Skill skill) const {
    const std::optional<SkillSet> own = OrigHero()->GetSkill(skill);
    // A skill that the hero lacks counts as 0, so a bonus alone can give him levels in it.
    return (own ? own->levels : 0) + BonusSkillLevels(skill);
}

BattleCardList HeroBattleEntity::GetCardData(Skill skill, int levels, int start) const {
    return SkillsManager::getHeroSkillCards(skill, levels, start);
}

// Reads `m_hero` itself, so it cannot run on a twin. The class cards belong to the hero and are
// cloned, while the skill cards come in a list of their own and can be moved.
void HeroBattleEntity::FillDeck() {
    for (const auto& card : m_hero->ClassCards()) {
        cards.deck.push_back(card->Clone());
    }
    for (const SkillSet& set : m_hero->SkillSets()) {
        std::ranges::move(GetCardData(set.skill, set.levels, 0), std::back_inserter(cards.deck));
    }

    BattleEntity::FillDeck();
}

void HeroBattleEntity::NewTurn() {
    // Set rather than added to, which drops whatever an exhausted deck left undrawn in the turn
    // before. On turn 1 a starting hand of 4 becomes 5 for an outmatched hero with Hubris.
    cards_to_draw = 1;
    if (BM()->Turn == 1) {
        const bool bold =
            HasTrait(Trait::Hubris) && IsOutmatched(*m_hero, BM()->monster->OrigMonster().get());
        cards_to_draw = m_hero->StartingHand() + (bold ? 1 : 0);
    }

    BattleEntity::NewTurn();
}

void HeroBattleEntity::newTrunStep2() {
    // Has to be added first, because with nothing to draw `ContinueDrawing` fires the event before
    // it returns.
    DrawsCallback.Add(this, &HeroBattleEntity::FinishTurnStart);
    ContinueDrawing();
}

void HeroBattleEntity::FinishTurnStart() {
    start_hand_size = static_cast<int>(cards.hand.size());
    cards.ParseAllStickers();
    // Starts the count afresh, so that the opening draws are not counted with those made later in
    // the turn.
    cards_drawn = 0;

    for (const BattleCardPtr& card : cards.hand) {
        for (const CardActionSet& set : card->Actions()) {
            if (const auto* passive = dynamic_cast<const HandPassiveFreezeAction*>(set.action.get())) {
                passive->FreezeTarget(*this);
            }
        }
    }

    // A second loop, so that every passive in the hand has acted before the first card ticks,
    // wherever in the hand it lies.
    for (const BattleCardPtr& card : cards.hand) {
        card->TickFreeze(false);
    }
    RemoveStateLock(BattleState::NewTurn);
}

void HeroBattleEntity::DrawCards(int count) {
    // With two cards still to come, a call for two more makes four, and `DrawsCallback` waits for
    // all of them.
    cards_to_draw += count;

    // A chain that is under way takes the new cards along. A second one beside it would draw too many.
    if (drawing) {
        return;
    }

    if (count > 0) {
        ContinueDrawing();
    } else {
        FinishDrawing();
    }
}

void HeroBattleEntity::ContinueDrawing() {
    if (cards_to_draw <= 0) {
        FinishDrawing();
        return;
    }

    // Raised before the deck is asked for, so that a `DrawCards` call made in the meantime only
    // adds to the count.
    drawing = true;
    EnsureDeck(1, [this] { DrawCard(); });
    ShowFavour();
}

void HeroBattleEntity::DrawCard() {
    ++cards_drawn;

    const BattleCardPtr card = cards.drawCard();
    if (!card) {
        FinishDrawing();
        return;
    }

    // Removing it first keeps the listener on the event just once, however many cards the chain
    // draws.
    DrawsCallback.Remove(this, &HeroBattleEntity::SetPlayableHand);
    DrawsCallback.Add(this, &HeroBattleEntity::SetPlayableHand);
    // Added before the layout starts, so the chain goes on even if the layout is done at once.
    Layout()->DrawCallback.Add(this, &HeroBattleEntity::CardDrawn);
    // The count still includes this card, so 1 means the last. Three cards get the delays 0.01,
    // 0.01 and 0.3.
    Layout()->DrawCard(card, cards_to_draw <= 1 ? LastDrawDelay : NextDrawDelay);

    if (cards.AvailableCount() == 0) {
        AwardAchievement(AchievementID::DrawEntireDeck);
    }
}

void HeroBattleEntity::CardDrawn() {
    --cards_to_draw;
    ContinueDrawing();
}

void HeroBattleEntity::FinishDrawing() {
    // Lowered before the event fires, so that a listener that calls `DrawCards` starts a new chain
    // instead of adding to one that has ended.
    drawing = false;
    DrawsCallback.TakeAndFire();
}

void HeroBattleEntity::ShowHand() {
    IEntityLayout& shown = *Layout();
    ready_to_advance = false;
    shown.HandCallback.Add(this, &BattleEntity::ready);

    if (IHandCarosel* carosel = shown.HandCarosel()) {
        carosel->Maximise(HandSeconds, -1);
    }

    // When the layout returns false, the callback is taken back and `ready` is called here, since
    // the battle would otherwise keep waiting for it.
    if (!shown.ShowHand(HandSeconds, nullptr)) {
        shown.HandCallback.Remove(this, &BattleEntity::ready);
        ready();
    }
}

void HeroBattleEntity::SetPlayableHand() {
    // This runs after each chain of draws, so the old handlers go first or they would pile up on
    // cards already in the hand.
    ClearHandCallbacks();

    IHandCarosel* carosel = Layout()->HandCarosel();
    if (carosel != nullptr) {
        carosel->onScroll.Add(this, &HeroBattleEntity::HandScrolled);
    }

    for (const BattleCardPtr& card : cards.hand) {
        card->SetPlayableOverride(true);
        card->SetFrozenOverride(false);

        // Asked only after both overrides are set. A card that fails gets no handlers and cannot
        // be tapped or dragged.
        if (IBattleViewCard* view = card->ViewCard; view != nullptr && card->Playable()) {
            view->SetOnClickCallback({this, &HeroBattleEntity::CardTapped});
            view->OnPointerDownCallback.Add(this, &HeroBattleEntity::CardPressed);
            view->OnPointerUpCallback.Add(this, &HeroBattleEntity::CardReleased);
            view->ResetScaleOnHighlight();
            view->SetCanHighlight(true);
        }
    }

    if (carosel != nullptr) {
        carosel->Page(0);
    }
}

void HeroBattleEntity::ClearHandCallbacks() {
    if (IHandCarosel* carosel = Layout()->HandCarosel()) {
        carosel->onScroll.Remove(this, &HeroBattleEntity::HandScrolled);
    }

    for (const BattleCardPtr& card : cards.hand) {
        if (card->ViewCard) {
            card->ViewCard->ClearCallbacks();
        }
    }
}

void HeroBattleEntity::CardTapped(const BattleCardPtr& card) {
    View().TapPlayCard(card);
}

void HeroBattleEntity::CardPressed(const BattleCardPtr& card) {
    View().StartDrag(card);
}

void HeroBattleEntity::CardReleased(const BattleCardPtr& card) {
    View().EndDrag(card);
}

/// The layout stays marked for two more frames, so that letting go of the carousel is not taken for a tap.
void HeroBattleEntity::HandScrolled() {
    View().CancelDrag();
    DeselectCard();
    Layout()->Caroselling();
    Layout()->StoppedCaroselling();
}

void HeroBattleEntity::ThawStuckHand() {
    // One card that is not frozen is enough to leave the hand alone. An empty hand passes the
    // test, but then the loop has nothing to thaw.
    if (!std::ranges::all_of(cards.hand, &BattleCard::IsFrozen)) {
        return;
    }

    for (const BattleCardPtr& card : cards.hand) {
        card->ThawConditionals();
        card->thaw();
    }
}

BattleCardPtr HeroBattleEntity::PlayCard(BattleCardPtr card, bool force) {
    // A second card on top of the first would push that one out of the battle.
    if (!card || cards.played || Layout()->WasCaroselling()) {
        return nullptr;
    }

    // A card that is only selected is returned just like one that is played, so a result other
    // than null does not prove that it was played. `force` skips this step but not the checks
    // above.
    if (!force && View().IsTouch() && card != selected_card) {
        selected_card = card;
        return card;
    }

    View().ClearNavList();
    BattleEntity::PlayCard(card, force);
    card->ViewCard->HoverExit();
    card->ViewCard->EnableHighlight(false);
    Layout()->HideHand(HandSeconds, false);

    if (isQuick() && Opponent()->CardRevealed()) {
        Opponent()->FlipIconLanes(BattleIconState::Block, IEntityLayout::SecondRow);
    }

    BM()->HeroPlayed();
    // Otherwise the same card, back in a later hand, would be played by its first tap on a touch
    // screen.
    DeselectCard();
    return card;
}

void HeroBattleEntity::PlayRandomCard() {
    if (!cards.hand.empty()) {
        // Forced, since on a touch screen the card might otherwise only be selected.
        PlayCard(engine::Rng().Pick(cards.hand), true);
    }
}

void HeroBattleEntity::SetExpression(Expression exp) {
    Layout()->ViewEntity()->SetExpression(exp);
}

void HeroBattleEntity::AddFavour(int favour) {
    // A twin has no hero here, so favour gained in a precalculation never reaches the real one.
    if (m_hero) {
        m_hero->AddFavour(favour);
        ShowFavour();
    }
}

void HeroBattleEntity::ShowFavour() {
    if (m_hero && BM() != nullptr) {
        View().UpdateFavour(m_hero->Favour(), HasTrait(Trait::FateCursed));
    }
}

void HeroBattleEntity::CheckBisectAchievement() {
    const bool level = CanTrigger(Trait::Bisect) && TurnStartHealth() == Opponent()->TurnStartHealth();
    // The count moves only on a call that finds both sides level, and nothing resets it, so the
    // two turns need not follow each other.
    if (level && ++bisectCount >= BisectAchievementTurns) {
        AwardAchievement(AchievementID::WinQuestNumerist);
    }
}

} // namespace ostrel
