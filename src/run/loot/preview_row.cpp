/*
 * Fills a row with an item, tooltips and cards and springs them out of the offered card. Show
 * drives it: FillCards runs first because FillTooltips needs the traits it returns, the counts
 * then make up a PreviewContent, and Arrange sends the views to the layout's places or hands cards
 * and tooltips to the carosel. Views stay in cardViews and tooltips from one Show to the next, and
 * the counts tell which are in use. Retract shrinks the views but keeps them, while Clear destroys
 * them.
 */
#include "run/loot/preview_row.h"

#include "app/atlas_cache.h"
#include "app/prefab_cache.h"
#include "app/widgets/tooltip.h"
#include "battle/actions/adv_card_action.h"
#include "battle/battle_card.h"
#include "battle/card_data.h"
#include "battle/hero_battle_entity.h"
#include "content/locale/texts.h"
#include "content/records/treasure_data.h"
#include "content/skills_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"
#include "run/loot/preview_layout.h"

namespace ostrel {

static const engine::Registration<PreviewRow> registration;

namespace {

constexpr float SpringSeconds = 0.3f;
constexpr float RetractSeconds = 0.15f;
constexpr float HeartsFontSize = 100.0f;
constexpr float TooltipSpacing = 1.1f;

/// What sticks out beyond the centres of a row's first and last views: half an item's tooltip and half a
/// card, and a little room.
constexpr float RowMargins = 330.0f;

// Collects into one list across all cards, in order of first mention. A trait that is already in
// the list, or that the rewards show anyway, is left out, so no trait gets a second tooltip.
void AddNamedTraits(const CardData& card, const std::vector<Trait>& shownAnyway, std::vector<Trait>& named) {
    const auto note = [&](const CardActionPtr& action) {
        const auto* special = dynamic_cast<const AdvCardAction*>(action.get());
        const Trait trait = special != nullptr ? special->trait : Trait::None;
        if (trait != Trait::None &&
            std::ranges::count(named, trait) + std::ranges::count(shownAnyway, trait) == 0) {
            named.push_back(trait);
        }
    };

    for (const CardActionSet& set : card.actions) {
        note(set.action);
        std::ranges::for_each(set.resultActions, note);
    }
}

} // namespace

void PreviewRow::Describe(engine::Schema<PreviewRow>& schema) {
    schema.Required("holder", &PreviewRow::holder);
    schema.Required("equipment", &PreviewRow::equipment);
    schema.Required("equipmentSprite", &PreviewRow::equipmentSprite);
    schema.Required("equipmentTooltip", &PreviewRow::equipmentTooltip);
    schema.Required("levelText", &PreviewRow::levelText);
    schema.Required("arrow", &PreviewRow::arrow);
    // These two may be absent from a prefab, so the code tests them before use.
    schema.Field("none", &PreviewRow::none);
    schema.Field("carosel", &PreviewRow::carosel);
    schema.Field("gains", &PreviewRow::gains);
    schema.Field("tooltipShowDelay", &PreviewRow::tooltipShowDelay);
}

void PreviewRow::Show(const Subject& subject, engine::Vec3 source) {
    Self().SetActive(true);
    // An earlier Retract may have left the whole row at scale 0; without this the new views would
    // spring up unseen.
    Self().Tween().Scale(1.0f, 0.0f);
    FillTooltips(subject, FillCards(subject));

    const bool hasContent = cardCount + traitCount > 0;
    equipment->SetActive(subject.item != nullptr);
    arrow->SetActive(subject.item && hasContent);
    if (none) {
        none->SetActive(!hasContent);
    }
    if (subject.item) {
        ShowItem(*subject.item);
    }

    // traitCount also covers the hearts or gold tooltip, so the difference is just the tooltips
    // for traits that cards name.
    PreviewContent content{traitCount, cardCount, tooltipCount - traitCount};
    content.keepsRightEnd = gains;
    if (tooltipCount > 0) {
        // Measured from a real tooltip, with a tenth added as a gap: 300 wide gives a step of 330.
        // Without tooltips the default step stands.
        content.tooltipStep = TooltipSpacing * engine::Vec2(tooltips[0]->Width(), tooltips[0]->Height());
    }

    Arrange(PreviewLayout::For(content), source);
    // The row of gains stays on even when empty, so that its none node can show; another row
    // without item or content goes off.
    Self().SetActive(gains || subject.item || hasContent);
}

void PreviewRow::Retract(engine::Vec3 source) {
    std::vector<engine::Node*> views{equipment, arrow};
    for (MonoBattleCard* card : cardViews) {
        card->HideTooltip();
        views.push_back(&card->Self());
    }
    for (Tooltip* tooltip : tooltips) {
        views.push_back(&tooltip->Self());
    }

    for (engine::Node* view : views) {
        if (!carosel) {
            // Move works in the parent's space, so the world position is converted first. Under a
            // carosel the views only shrink, since their places are not set here.
            view->Tween().Move(view->Parent()->WorldToLocal(source), RetractSeconds);
        }
        view->Tween().Scale(0.0f, RetractSeconds);
    }
    // Waits until the views have shrunk, then collapses the row in one step. The name lets Arrange
    // cancel it when a new preview starts before the delay is over.
    Self().Tween().Scale(0.0f, 0.0f, {.delay = RetractSeconds, .name = "retract"});
}

void PreviewRow::HideIcons(float seconds) {
    equipment->Tween().Scale(0.0f, seconds);
    arrow->Tween().Scale(0.0f, seconds);
}

void PreviewRow::Clear() {
    // The carosel was handed pointers to these views, so it is emptied before they are destroyed.
    if (carosel) {
        carosel->Clear();
    }
    for (MonoBattleCard* card : std::exchange(cardViews, {})) {
        card->destroy();
    }
    for (Tooltip* tooltip : std::exchange(tooltips, {})) {
        tooltip->Self().Destroy();
    }

    cardCount = tooltipCount = traitCount = 0;
    evaluator.reset();
    Self().SetActive(false);
}

// Checks against cardCount, not the size of cardViews: after a preview of 3 cards and then one of
// 1, index 1 gives null although a spare view is there.
MonoBattleCard* PreviewRow::CardAt(int index) const {
    return index >= 0 && index < cardCount ? cardViews[index].Get() : nullptr;
}

/// Answers the traits that the cards name.
std::vector<Trait> PreviewRow::FillCards(const Subject& subject) {
    evaluator = std::make_shared<HeroBattleEntity>(nullptr, subject.holder);
    cardCount = 0;

    std::vector<Trait> named;
    for (const SkillSet& set : subject.rewards.skills) {
        // The upper level is passed before the offset: offset 2 with 1 level asks for 3 and 2.
        for (const auto& card :
             SkillsManager::getHeroSkillCards(set.skill, set.offset + set.levels, set.offset)) {
            if (cardCount == std::ssize(cardViews)) {
                cardViews.emplace_back(PrefabCache::Instantiate<MonoBattleCard>("BattleCard", holder));
            }

            MonoBattleCard& view = *cardViews[cardCount++];
            view.Self().SetActive(true);
            // Above its card a tooltip would lie over the offer, or over the row of gains; so each tells what
            // its card does on the card itself.
            view.KeepTooltipOnFace(true);
            // The card gets a bare pointer; the evaluator member is what keeps the entity alive
            // after this function returns.
            card->SetHolder(evaluator.get());
            card->SetViewCard(&view);
            AddNamedTraits(*card->Data, subject.rewards.traits, named);
        }
    }

    // Views left over from a longer preview are switched off and wait for reuse.
    for (MonoBattleCard* spare : std::span(cardViews).subspan(cardCount)) {
        spare->Self().SetActive(false);
    }
    return named;
}

void PreviewRow::FillTooltips(const Subject& subject, const std::vector<Trait>& cardTraits) {
    tooltipCount = 0;
    for (const Trait trait : subject.rewards.traits) {
        NextTooltip().SetTrait(trait, false);
    }

    // Gold takes precedence over hearts, and a health of 0 gets no tooltip. The doubled braces
    // come out single, so 5 health reads "5 {hp}".
    if (subject.paysGold) {
        NextTooltip().SetTooltip(UIText("take_gold_tooltip"), std::nullopt);
    } else if (subject.rewards.health != 0) {
        NextTooltip().SetTooltip(fmt::format("{} {{hp}}", subject.rewards.health), std::nullopt,
                                 {.fontSize = HeartsFontSize, .shadowEnabled = false});
    }

    // Marks the border inside the one tooltip list. With 2 traits, hearts and 1 card trait it is
    // 3, and the tooltip at index 3 takes the first place in layout.cardTraits.
    traitCount = tooltipCount;
    for (const Trait trait : cardTraits) {
        NextTooltip().SetTrait(trait, false);
    }

    for (int index = 0; index < std::ssize(tooltips); ++index) {
        tooltips[index]->SetScaleable(false);
        tooltips[index]->canvas->SetOverrideSorting(false);
        tooltips[index]->Self().SetActive(index < tooltipCount);
    }
}

// Reuses a tooltip while there is one and makes a new one only when the list runs out. The count
// must be back at 0 before a new filling, as FillTooltips sees to.
Tooltip& PreviewRow::NextTooltip() {
    if (tooltipCount == std::ssize(tooltips)) {
        tooltips.emplace_back(PrefabCache::Instantiate<Tooltip>("Tooltip", holder));
    }
    return *tooltips[tooltipCount++];
}

void PreviewRow::ShowItem(const TreasureData& item) {
    equipmentSprite->SetSprite(
        AtlasCache::getAtlasSprite("ItemsColour", item.GetSpriteNameColour().value_or("")));
    levelText->SetText(std::to_string(item.hope));
    equipmentTooltip->SetTooltip(item.EquipmentTooltipText(), item.GetName(),
                                 {.hideOnSet = false, .scaleable = false});
    equipmentTooltip->canvas->SetOverrideSorting(false);
}

void PreviewRow::Arrange(const PreviewLayout& layout, engine::Vec3 source) {
    Self().Tween().Stop("retract");

    // A long row shrinks to fit, and one that was shifted is centred again.
    const float scale = std::min(1.0f, holder->Parent()->Size().x / (layout.width + RowMargins));
    holder->SetLocalScale(scale);
    holder->SetLocalPosition(engine::Vec2(-(layout.item.x + layout.width / 2.0f) * scale, 0.0f));

    Spring(*equipment, source, layout.item);
    Spring(*arrow, source, layout.arrow);
    if (carosel) {
        HandToCarosel();
        return;
    }

    for (int index = 0; index < tooltipCount; ++index) {
        Spring(tooltips[index]->Self(), source,
               index < traitCount ? layout.traits[index] : layout.cardTraits[index - traitCount]);
    }

    for (int index = 0; index < cardCount; ++index) {
        MonoBattleCard& view = *cardViews[index];
        Spring(view.Self(), source, layout.cards[index]);
        view.DisableTooltipScale();
        view.ForceUpdateIconLayout();
        view.ShowTooltip(tooltipShowDelay);
    }
}

void PreviewRow::HandToCarosel() {
    std::vector<ICaroselItem*> items(tooltips.begin(), tooltips.begin() + tooltipCount);
    // Puts the cards between the two groups of tooltips, the same order as the layout: traits T1
    // and T2, card A and card trait C1 give T1, T2, A, C1.
    items.insert(items.begin() + traitCount, cardViews.begin(), cardViews.begin() + cardCount);

    carosel->Clear();
    carosel->Add(items);
}

void PreviewRow::Spring(engine::Node& view, engine::Vec3 source, engine::Vec2 target) const {
    // Ends any tween still running, such as one from Retract, which would pull against the new
    // movement.
    view.Tween().Stop();
    view.SetLocalScale(0.0f);
    view.Tween().Scale(1.0f, SpringSeconds);

    if (!carosel) {
        view.SetWorldPosition(source);
        view.Tween().Move({target, 0.0f}, SpringSeconds);
    }
}

} // namespace ostrel
