/*
 * Shows either the hero's cards or a given list of items, each in its own carousel within one
 * view. Both forms of Show go through Open, which raises the animator's flag and leaves just the
 * wanted carousel active. `builtSkills` and `dirty` record whether the last full deck can be shown
 * again as it is; otherwise SetDecks builds new cards and hands them views from a pool that is
 * kept between decks.
 */
#include "run/sheet/dungeon_deck_display.h"

#include "app/prefab_cache.h"
#include "battle/battle_card.h"
#include "battle/hero_battle_entity.h"
#include "content/hero.h"
#include "content/locale/texts.h"
#include "content/skills_manager.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"

namespace ostrel {

static const engine::Registration<DungeonDeckDisplay> registration;

void DungeonDeckDisplay::Describe(engine::Schema<DungeonDeckDisplay>& schema) {
    schema.Required("header", &DungeonDeckDisplay::header);
    schema.Required("view", &DungeonDeckDisplay::view);
    schema.Required("carousel", &DungeonDeckDisplay::carousel);
    schema.Required("traitsCarousel", &DungeonDeckDisplay::traitsCarousel);
    schema.Operation("Hide", &DungeonDeckDisplay::Hide);
    schema.AwaitedOperation("OnShowComplete", &DungeonDeckDisplay::OnShowComplete);
    schema.AwaitedOperation("OnHideComplete", &DungeonDeckDisplay::OnHideComplete);
}

void DungeonDeckDisplay::Show(const std::shared_ptr<Hero>& hero, const std::vector<SkillSet>& skillOrder,
                              bool basic, const std::optional<std::string>& label) {
    Open(*carousel);
    header->SetText(label ? *label : UIText("battle_deck"));

    if (dirty || !basic || skillOrder != builtSkills) {
        SetDecks(hero, skillOrder, basic);
    }
    // A deck without the class cards must not pass for the full one. After Fire 2 alone, a full
    // deck whose skill order is also just Fire 2 is still built anew.
    dirty = !basic;
    carousel->CenterCard(1, 0.0f);
}

void DungeonDeckDisplay::Show(std::vector<ICaroselItem*> items, const std::optional<std::string>& label) {
    Open(*traitsCarousel);
    if (label) {
        header->SetText(*label);
    }

    // Items of equal order keep the sequence they came in. The list was taken by value, so the
    // caller's own is not rearranged.
    std::ranges::stable_sort(items, {}, &ICaroselItem::PositionOrder);
    traitsCarousel->Add(items);
    traitsCarousel->CenterCard(1, 0.0f);
    dirty = true;
}

void DungeonDeckDisplay::Hide() {
    Self().Get<engine::Animator>()->SetBool("showing", false);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
}

bool DungeonDeckDisplay::Showing() const {
    return Self().Get<engine::Animator>()->GetBool("showing");
}

void DungeonDeckDisplay::Open(CardCarosel& shown) {
    Self().Get<engine::Animator>()->SetBool("showing", true);
    view->SetActive(true);
    carousel->Self().SetActive(&shown == carousel);
    traitsCarousel->Self().SetActive(&shown == traitsCarousel);
}

void DungeonDeckDisplay::SetDecks(const std::shared_ptr<Hero>& hero, const std::vector<SkillSet>& skillOrder,
                                  bool basic) {
    builtSkills = skillOrder;
    // Kept as a member because the cards below receive a bare pointer to it.
    entity = std::make_shared<HeroBattleEntity>(nullptr, hero);

    BattleCardList deck;
    if (basic) {
        // Holder and view are set on the cards below, so the hero's own cards are cloned to stay
        // as they are.
        std::ranges::transform(hero->ClassCards(), std::back_inserter(deck), &BattleCard::Clone);
    }
    for (const SkillSet& set : skillOrder) {
        std::ranges::move(SkillsManager::getHeroSkillCards(set.skill, set.levels), std::back_inserter(deck));
    }

    while (cardViews.size() < deck.size()) {
        cardViews.emplace_back(PrefabCache::Instantiate<MonoBattleCard>("BattleCard", carousel->cardsHolder));
    }

    // The pool grows but does not shrink: with 12 views and a deck of 8, the last 4 are switched
    // off and wait for a larger deck.
    for (std::size_t index = 0; index < cardViews.size(); ++index) {
        MonoBattleCard& card = *cardViews[index];
        card.Self().SetActive(index < deck.size());
        if (index < deck.size()) {
            deck[index]->SetHolder(entity.get());
            deck[index]->SetViewCard(&card);
            card.EnableHighlight(true);
            card.SetCanHighlight(true);
        }
    }

    // Without this the new cards would join the previous deck. They go in after their views are
    // set, since the carousel is handed just the cards.
    carousel->Clear();
    carousel->AddCards(deck);
}

} // namespace ostrel
