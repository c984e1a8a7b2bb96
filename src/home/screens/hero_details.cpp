/*
 * Fills one sheet from either a hero's record or a monster's. SetHero and SetMonster each set
 * their portrait and gather a deck, a health figure and traits, then pass these to Fill, which
 * lays out cards, hearts and badges and writes the texts. Widgets are kept from one fill to the
 * next: missing ones are made and surplus ones hidden or parked. The card views and trait tooltips
 * are held in members, so that taps, scrolling and closing can all hide them.
 */
#include "home/screens/hero_details.h"

#include "app/atlas_cache.h"
#include "app/prefab_cache.h"
#include "app/widgets/tooltip.h"
#include "app/widgets/ui_selectable.h"
#include "battle/battle_card.h"
#include "battle/hero_battle_entity.h"
#include "content/hero.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "content/records/class_data.h"
#include "content/records/monster_data.h"
#include "content/skills_manager.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/grid_layout.h"
#include "home/model/ostrel.h"
#include "home/screens/hero_name.h"
#include "home/screens/home_screen.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/input/input_style.h"
#include "presentation/battle/heart.h"
#include "presentation/battle/mono_battle_trait.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/figures/ui_hero.h"

namespace ostrel {

static const engine::Registration<HeroDetails> registration;

namespace {

/// A Skilled monster does without the first cards of each skill.
constexpr int SkilledOffset = 2;
constexpr float CardTooltipDelay = 0.1f;

/// Leaves exactly `count` children showing, and makes those that are lacking from the cached template.
template <class T>
std::vector<T*> ShowChildren(engine::Node& holder, int count, std::string_view prefabName) {
    // The new child must land under `holder`, or this loop would not end. With three children and
    // a count of 5 it makes two; with a count of 2 it makes none.
    while (std::ssize(holder.Children()) < count) {
        PrefabCache::Instantiate<T>(prefabName, &holder);
    }

    std::vector<T*> shown;
    for (engine::Node* child : holder.Children()) {
        // `shown` grows as children are switched on, so it doubles as the counter. With three
        // children and a count of 2, the first two go on, its size reaches 2, and the third goes
        // off.
        child->SetActive(std::ssize(shown) < count);
        if (child->IsActiveSelf()) {
            shown.push_back(child->Get<T>());
        }
    }
    return shown;
}

// Tolerates a missing label, because a sheet may come without the hero's statistics.
void WriteFigure(engine::Label* label, std::string_view id, int figure) {
    if (label != nullptr) {
        label->SetText(UIText(id, {std::to_string(figure)}));
    }
}

} // namespace

// SetHero uses uiHero, and SetMonster uses monsterImage and monsterLevel, without testing them, so
// a sheet needs the parts of the kind it is filled with. On a hero's sheet entityName and the
// three stats labels may be absent, since RefreshHero and WriteFigure test for them.
void HeroDetails::Describe(engine::Schema<HeroDetails>& schema) {
    schema.Field("uiHero", &HeroDetails::uiHero);
    schema.Field("monsterImage", &HeroDetails::monsterImage);
    schema.Field("entityName", &HeroDetails::entityName);
    schema.Required("className", &HeroDetails::className);
    schema.Required("hearts", &HeroDetails::hearts);
    schema.Required("carosel", &HeroDetails::carosel);
    schema.Required("deckArrows", &HeroDetails::deckArrows);
    schema.Required("traits", &HeroDetails::traits);
    schema.Required("noTraits", &HeroDetails::noTraits);
    schema.Required("cardpool", &HeroDetails::cardpool);
    schema.Required("traitsSelectable", &HeroDetails::traitsSelectable);
    schema.Required("tooltipsHolder", &HeroDetails::tooltipsHolder);
    schema.Field("statsRuns", &HeroDetails::statsRuns);
    schema.Field("statsGold", &HeroDetails::statsGold);
    schema.Field("statsKills", &HeroDetails::statsKills);
    schema.Field("monsterLevel", &HeroDetails::monsterLevel);

    schema.Operation("Close", &HeroDetails::Close);
    schema.Operation("Customise", &HeroDetails::Customise);
    schema.Operation("ShowTraitTooltips", &HeroDetails::ShowTraitTooltips);
    schema.Operation("HideTraitTooltips", &HeroDetails::HideTraitTooltips);
    schema.Operation("TouchToggleTooltips", &HeroDetails::TouchToggleTooltips);
}

// Builds a new Hero and battle entity around the record at each call. Both must exist before Fill
// runs: AddCards makes the entity the holder of the cards, and setText reads the hero.
void HeroDetails::SetHero(const std::shared_ptr<HeroData>& heroData) {
    hero = std::make_shared<Hero>(heroData);
    bHero = std::make_shared<HeroBattleEntity>(nullptr, hero);
    // The item is added before the portrait and deck are built, since both are taken from this
    // hero. If the record names no graveloot, or the lookup finds nothing, the hero simply goes
    // without.
    if (hero->HasTrait(Trait::OstrelDigger) && heroData->graveloot) {
        if (auto item = CurrentOstrel()->GetEquipmentByName(*heroData->graveloot, false)) {
            hero->AddItem(std::move(item));
        }
    }

    uiHero->SetHero(hero, {.hideClassClothes = true});
    uiHero->SetOnCard(true);
    RefreshHero();

    Deck deck;
    // Clones, because AddCards writes a holder and a view into each card, and those must not end
    // up in the class's own cards.
    std::ranges::transform(hero->ClassCards(), std::back_inserter(deck), &BattleCard::Clone);
    for (const SkillSet& set : hero->SkillSets()) {
        std::ranges::move(SkillsManager::getHeroSkillCards(set.skill, set.levels), std::back_inserter(deck));
    }
    Fill(deck, hero->classData()->health, heroData->GetTraits());
}

void HeroDetails::SetMonster(std::shared_ptr<const MonsterData> monster) {
    monsterData = std::move(monster);
    monsterImage->SetSprite(
        AtlasCache::getAtlasSprite("monstersLargeColour", monsterData->GetSpriteNameColour().value_or("")));
    monsterLevel->SetText(std::to_string(monsterData->dread));

    // One offset serves all of the monster's skills: 2 if Skilled is among its traits, otherwise
    // 0.
    const int offset = std::ranges::count(monsterData->traits, Trait::Skilled) > 0 ? SkilledOffset : 0;
    Deck deck;
    for (const SkillSet& set : monsterData->skills) {
        std::ranges::move(SkillsManager::getMonsterSkillCards(set.skill, set.levels, offset),
                          std::back_inserter(deck));
    }
    Fill(deck, monsterData->health, monsterData->traits);
}

// Valid after SetHero. The hero still refers to the record that Customise hands out, so a new name
// is read from there without rebuilding the hero or the deck.
void HeroDetails::RefreshHero() {
    uiHero->refreshHero();
    if (entityName) {
        ShowHeroName(*entityName, *hero->heroData());
    }
}

void HeroDetails::ShowTraitTooltips() {
    const std::vector<Tooltip*> shown =
        ShowChildren<Tooltip>(*tooltipsHolder, std::ssize(_traits), "Tooltip");
    // Replaces the list with those now in use, so its order and length match `_traits`.
    tooltips.assign(shown.begin(), shown.end());

    engine::Vec2 cell{0.0f};
    for (std::size_t index = 0; index < shown.size(); ++index) {
        shown[index]->SetTrait(_traits[index]);
        shown[index]->Show();
        // Measured after SetTrait and Show, as the text affects the size. Width and height grow
        // separately: tooltips of 120 by 40 and 100 by 60 give a cell of 120 by 60.
        cell = glm::max(cell, engine::Vec2(shown[index]->Width(), shown[index]->Height()));
    }
    // Each takes a cell as large as the largest, so that one grown to hold a long text leaves the next alone.
    if (auto* grid = tooltipsHolder->Get<engine::GridLayout>(); grid != nullptr && !shown.empty()) {
        grid->SetCellSize(cell);
    }
}

// Leaves the list filled, which is why TouchToggleTooltips asks whether the first tooltip is
// showing and does not go by the list's length alone.
void HeroDetails::HideTraitTooltips() {
    for (Tooltip* tooltip : tooltips) {
        tooltip->Hide();
    }
}

// Opens the tooltips on touch and leaves the closing to the next tap. While they are open it does
// nothing, as the handler set below will hide them.
void HeroDetails::TouchToggleTooltips() {
    if (!UsingTouch() || (!tooltips.empty() && tooltips.front()->IsShowing())) {
        return;
    }

    ShowTraitTooltips();

    InputManager& input = *InputManager::Find();
    // The callback already waiting is fetched, extended and put back, so handlers that others
    // placed there still run.
    engine::Event<> onNextTap = input.NextClickCallback();
    onNextTap.Add(this, &HeroDetails::HideTraitTooltips);
    input.SetNextClickCallback(std::move(onNextTap));
}

// Tooltips go first, because a listener may take the sheet away as soon as the event fires.
void HeroDetails::Close() {
    HideTooltips();
    CloseBallback.Fire();
}

void HeroDetails::Customise() {
    // Nobody listens for the close of a sheet that is already fading away.
    if (CloseBallback.IsArmed()) {
        SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
        HideTooltips();
        HomeScreen().CustomiseWendrake(hero->heroData(), false);
    }
}

// Lifted over everything, a tooltip left open would lie over the page that comes next.
void HeroDetails::HideTooltips() {
    for (MonoBattleCard* card : cards) {
        card->HideTooltip();
    }
    // Each badge's own, opened by a tap on it or under a resting pointer.
    for (engine::Node* badge : traits->Children()) {
        if (auto* trait = badge->Get<MonoBattleTrait>()) {
            trait->HideTooltip();
        }
    }
    HideTraitTooltips();
}

void HeroDetails::OnCreated() {
    LocaleManager::OnLocaleChanged.Add(this, &HeroDetails::setText);
}

// Also runs when the language changes, even before the first fill; with neither hero nor monster
// it writes nothing. A hero's name is left to RefreshHero, since it comes from the record and is
// not translated.
void HeroDetails::setText() {
    if (hero) {
        const HeroData& record = *hero->heroData();
        className->SetText(hero->classData()->className.Text());
        WriteFigure(statsRuns, "stats_runs", static_cast<int>(record.runs.size()));
        WriteFigure(statsGold, "stats_gold", record.gold);
        WriteFigure(statsKills, "stats_kills", record.kills);
    } else if (monsterData) {
        entityName->SetText(monsterData->GetName());
        className->SetText(monsterData->description.Text());
    }
}

// The common end of SetHero and SetMonster. The caller must already have stored the hero or the
// monster, because setText reads it at the end.
void HeroDetails::Fill(const Deck& deck, int health, const std::vector<Trait>& shownTraits) {
    AddCards(deck);
    SetHearts(health);
    AddTraits(shownTraits);
    carosel->onScroll.Add(this, &HeroDetails::HideTraitTooltips);
    setText();
}

// View number i serves card number i. The pool grows to the largest deck so far: with 12 views and
// a deck of 9, views 9 to 11 are parked and the rest are bound again.
void HeroDetails::AddCards(const Deck& deck) {
    while (cards.size() < deck.size()) {
        cards.emplace_back(PrefabCache::Instantiate<MonoBattleCard>("BattleCard", cardpool));
    }

    for (std::size_t index = 0; index < cards.size(); ++index) {
        MonoBattleCard& view = *cards[index];
        view.HideTooltip();
        if (index >= deck.size()) {
            // A parked view stays in `cards`, ready for the next larger deck.
            view.Self().SetParent(cardpool, engine::Keep::LocalPose);
            continue;
        }

        // A plain pointer, so the entity has to outlive its use by the card; the bHero member
        // keeps it alive. It is null if no hero has been set.
        deck[index]->SetHolder(bHero.get());
        // Must precede the carousel's AddCards, which is given the cards alone and can reach the
        // views only through them.
        deck[index]->SetViewCard(&view);
        view.EnableHighlight(true);
        view.SetCanHighlight(true);
        view.scale_on_highlight = false;
        // Views are reused, so without this each fill would add another tap handler and one tap
        // would run CardTapped several times.
        view.ClearCallbacks();
        // The reference is to the view itself, not to its slot in `cards`, so it stays valid when
        // that vector grows.
        view.OnPointerUpCallback.Add(this, [this, &view](const BattleCardPtr&) { CardTapped(view); });
    }

    carosel->Clear();
    carosel->AddCards(deck);
    deckArrows->SetActive(carosel->Count() > carosel->frontCardCount);
}

void HeroDetails::CardTapped(MonoBattleCard& view) {
    if (!UsingTouch()) {
        return;
    }

    // Read before the loop, which hides this view's tooltip too. Otherwise a second tap on the
    // same card would open it again instead of closing it.
    const bool wasShowing = view.IsShowingTooltip();
    for (MonoBattleCard* card : cards) {
        card->HideTooltip();
    }
    if (!wasShowing) {
        view.ShowTooltip(CardTooltipDelay);
    }
    HideTraitTooltips();
}

// One heart for each point of health; a lower figure than last time hides the surplus.
void HeroDetails::SetHearts(int count) {
    for (Heart* heart : ShowChildren<Heart>(*hearts, count, "Heart")) {
        heart->ForcedDisplay(true);
    }
}

void HeroDetails::AddTraits(const std::vector<Trait>& shownTraits) {
    // Tooltips still open describe the previous traits, so they go before the list is replaced.
    HideTraitTooltips();
    _traits = shownTraits;
    noTraits->SetActive(_traits.empty());

    // Above a badge its tooltip would hide the heading, the row before and the close button, and beside one
    // of the right-hand column the badge to its left: each opens to the left of the whole grid, at its own
    // row.
    const auto* grid = traits->Get<engine::GridLayout>();
    // At least 1, because the column count is a divisor below.
    const int columns = grid != nullptr ? std::max(grid->Columns(), 1) : 1;
    const float pitch = grid != nullptr ? grid->CellSize().x + grid->Spacing().x : 0.0f;
    const auto badges = ShowChildren<MonoBattleTrait>(*traits, std::ssize(_traits), "BattleTrait");
    for (std::size_t index = 0; index < badges.size(); ++index) {
        badges[index]->SetTrait(BattleTrait(_traits[index]), true, BattleTrait::ShowDir::Left);
        // The distance from the badge's column to the grid's left edge. With 3 columns and a pitch
        // of 50, badge 4 is in column 1 and gets 50, while badge 3 starts a row and gets 0.
        const float shift = static_cast<float>(static_cast<int>(index) % columns) * pitch;
        badges[index]->ReachPastBadgesOnTheLeft(shift);
    }
}

} // namespace ostrel
