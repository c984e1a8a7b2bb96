#include "run/loot/loot_selection.h"

#include "app/atlas_cache.h"
#include "app/widgets/fader.h"
#include "app/widgets/text_floor.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/records/treasure_data.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "home/model/ostrel.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/cards/mono_card.h"
#include "run/dungeon_state_manager.h"
#include "run/loot/loot_rules.h"
#include "run/loot/preview_layout.h"
#include "run/loot/preview_row.h"
#include "run/loot/skip_loot_button.h"
#include "run/objectives/objective_column.h"
#include "run/sheet/character_sheet.h"

namespace ostrel {

static const engine::Registration<LootSelection> registration;

namespace {

constexpr int TopTreasureLevel = 3;
constexpr float HighlightDelay = 0.2f;
constexpr float FadeSeconds = 0.4f;
constexpr float GrowSeconds = 0.3f;
constexpr float Stagger = 0.1f;
constexpr float LingerSeconds = 0.2f;
constexpr float VanishSeconds = 0.05f;
constexpr float UnrollSpeed = 2.0f;
constexpr float RollUpSpeed = 3.0f;
constexpr float TappedScale = 1.25f;

/// Between the row of cards and the sheet or a goal beside it; so much the row and a goal above it may share.
constexpr float OfferMargin = 8.0f;

/// Smaller, the skip card's words would fall under the smallest size of text away from the cards.
constexpr float SmallestOfferScale = 28.0f / 36.0f;

/// Closer, a card tapped to be read, which grows from its middle, would reach over the words of those beside
/// it. A row too long for its room closes up towards this before its words shrink under the floor.
constexpr float LeastOfferStep = 340.0f;
constexpr float OfferStepClosing = 5.0f;

MonoCard& ViewOf(const Card& card) {
    return dynamic_cast<MonoCard&>(*card.ViewCard());
}

InputManager& Input() {
    return *GameManager::instance->Input();
}

} // namespace

void LootSelection::Describe(engine::Schema<LootSelection>& schema) {
    schema.Field("NUM_CARDS", &LootSelection::NUM_CARDS);
    schema.Required("cards_pos", &LootSelection::cards_pos);
    schema.Required("cardPrefab", &LootSelection::cardPrefab);
    schema.Required("chooseLabel", &LootSelection::chooseLabel);
    schema.Required("skipButton", &LootSelection::skipButton);
    schema.Required("equipButton", &LootSelection::equipButton);
    schema.Required("gainedRow", &LootSelection::gainedRow);
    schema.Required("lostRow", &LootSelection::lostRow);
    schema.Operation("OnSkip", &LootSelection::OnSkip);
    schema.Operation("EquipCurrentHighlight", &LootSelection::EquipCurrentHighlight);
}

void LootSelection::SetDungeon(DungeonStateManager* run) {
    dungeon = run;
}

void LootSelection::ShowLoot(int level, std::shared_ptr<Hero> looter, bool fight) {
    SoundManager::TriggerSFXEvent(SFXEventTreasures::LootChoice);
    hero = std::move(looter);
    Offer(DrawLoot(LootLevels(level, *hero, fight, NUM_CARDS), *hero, *dungeon->ostrel));
}

void LootSelection::ShowTutorialLoot(std::shared_ptr<Hero> looter, const Items& overrideItems,
                                     bool disableSubmit) {
    hero = std::move(looter);
    Offer(overrideItems);
    dungeon->ActivateDeactivateSkipButton(false);

    for (const auto& card : cards) {
        card->SetExamineDisabled(disableSubmit);
        card->SetUnexamineDisabled(disableSubmit);
        card->SetSubmitDisabled(disableSubmit);
    }
}

/// Raised, a card at an end of the row grows inwards from its outer edge: the first clear of the hero's sheet
/// beside the row, the last clear of the goal above its right and of the skip card beside it. A card offered
/// alone is the last. Growing from its bottom edge, an end card reaches higher than one growing from its
/// middle, and each grows only as far as its top stays on screen.
void LootSelection::GrowInward(MonoCard& view, int slot, int count) const {
    const bool atEnd = slot == 0 || slot == count - 1;
    const float limit = atEnd ? raisedLimit.fromBottom : raisedLimit.fromMiddle;
    view.cardHoverTargetScale = std::min(view.cardHoverTargetScale, std::max(limit, 1.0f));
    if (!atEnd) {
        return;
    }
    view.hoverAnchorType = MonoCard::CardHoverAnchorType::BottomLeft;
    const float grown =
        view.visuals->Size().x * (view.cardHoverTargetScale / view.cardTargetScale - 1.0f) * 0.5f;
    view.cardHoverXOffset = slot == count - 1 ? -grown : grown;
}

/// How far a card may grow before its top passes the top of the screen, where the row now stands, and one
/// growing from its middle before its foot comes down onto the strip of gains that its preview opens: the
/// strip's tab reaches highest, and its words in Chinese fill their box up to its top.
void LootSelection::FitRaisedCards() {
    raisedLimit = {};
    const engine::Node* parent = cards_pos->Parent();
    if (parent == nullptr || cards.empty()) {
        return;
    }
    const auto corner = engine::ScreenToLocal(*parent, engine::ScreenSize());
    const float height = ViewOf(*cards.front()).visuals->Size().y * cards_pos->LocalScale().y;
    if (!corner || height <= 0.0f) {
        return;
    }
    const float above = corner->y - OfferMargin - cards_pos->LocalPosition().y;
    raisedLimit.fromBottom = (above + height * 0.5f) / height;
    raisedLimit.fromMiddle = above * 2.0f / height;
    if (gainedRow->Self().Parent() == parent) {
        const float below = cards_pos->LocalPosition().y - OfferMargin - TopOfGains();
        raisedLimit.fromMiddle = std::min(raisedLimit.fromMiddle, below * 2.0f / height);
    }
}

/// The top of the strip of gains, tab and all, in the space of the offer, as the strip stands when shown.
float LootSelection::TopOfGains() const {
    const engine::Node& strip = gainedRow->Self();
    float top = strip.LocalRect().max.y;
    if (const engine::Node* tab = strip.Find("tab")) {
        top = std::max(top, tab->LocalPosition().y + tab->LocalRect().max.y);
    }
    return strip.LocalPosition().y + top;
}

/// The least scale of the row at which every word on its cards is drawn above the floor of readable text: on
/// the row itself, and on the scroll of a card tapped to be read, which is raised the least.
float LootSelection::LeastReadScale() const {
    const engine::Node* parent = cards_pos->Parent();
    if (parent == nullptr) {
        return 0.0f;
    }
    const float unit = glm::length(engine::LocalToScreen(*parent).yAxis);
    const engine::Vec2 screen = engine::ScreenSize();
    const float floor = SmallestReadEm(screen.x, screen.y);
    float least = 0.0f;
    for (const auto& card : cards) {
        if (const float words = ViewOf(*card).SmallestWords(TappedScale); words > 0.0f && unit > 0.0f) {
            least = std::max(least, floor / (words * unit));
        }
    }
    return least;
}

/// The row keeps its place and size where it has room. Otherwise it shrinks, and moves towards the sheet, to
/// lie between the hero's sheet and the goals beside it: a long goal, or an extra card, leaves it too little
/// room. A raised card reaches higher than the row, so the goals beside that reach bound the cards, and the
/// goals beside the row itself bound the skip card. Shrunk so far that the words of its cards or of the skip
/// card would fall under the floor, the row has the goals step aside, and then closes up its cards.
void LootSelection::FitOffer(int count) {
    if (!homePosition) {
        homePosition = cards_pos->LocalPosition();
    }
    offerStep = OfferStep;
    const auto fullScaleAt = [&](float step) {
        const float width = OfferSlotX(count + 1, count, step) - OfferSlotX(0, count, step);
        return std::min(1.0f, cards_pos->Size().x / width);
    };
    cards_pos->SetLocalScale(fullScaleAt(offerStep));
    cards_pos->SetLocalPosition(*homePosition);

    const engine::Node* parent = cards_pos->Parent();
    if (parent == nullptr || cards.empty()) {
        return;
    }
    const auto toParent = [&](engine::Vec2 screenPoint) {
        return engine::ScreenToLocal(*parent, screenPoint);
    };
    const auto rectInParent = [&](const engine::Node& node) -> std::optional<engine::Rect> {
        const engine::Rect screen = engine::ScreenRectOf(node);
        const auto low = toParent(screen.min);
        const auto high = toParent(screen.max);
        if (!low || !high) {
            return std::nullopt;
        }
        return engine::Rect{glm::min(*low, *high), glm::max(*low, *high)};
    };

    const MonoCard& view = ViewOf(*cards.front());
    const engine::Vec2 card = view.visuals->Size();
    const float hoverScale = std::max(view.cardHoverTargetScale / view.cardTargetScale, TappedScale);
    const float reach = card.y * (hoverScale - 1.0f) + std::max(view.cardHoverYOffset, 0.0f);

    const auto sheet = dungeon->charsheet ? rectInParent(dungeon->charsheet->Self()) : std::nullopt;
    if (!sheet) {
        return;
    }
    const float sheetEdge = sheet->max.x + OfferMargin;
    float screenEdge = std::numeric_limits<float>::infinity();
    if (const auto corner = toParent(engine::ScreenSize())) {
        screenEdge = corner->x - OfferMargin;
    }
    bool goalsInView = dungeon->Objectives().OnScreen();

    // The scale and the x of the row, with its cards that far apart.
    const auto fitAt = [&](float step) {
        const float fullScale = fullScaleAt(step);
        const float rowBottom = homePosition->y - card.y * 0.5f * fullScale;
        const float rowTop = homePosition->y + card.y * 0.5f * fullScale;
        const float raisedTop = rowTop + reach * fullScale;

        float skipEdge = screenEdge;
        float cardEdge = screenEdge;
        for (const engine::Node* goal : dungeon->Objectives().Self().Children()) {
            const auto plate = goalsInView && goal->IsActive() ? rectInParent(*goal) : std::nullopt;
            if (!plate || plate->min.y >= raisedTop - OfferMargin ||
                plate->max.y <= rowBottom + OfferMargin) {
                continue;
            }
            cardEdge = std::min(cardEdge, plate->min.x - OfferMargin);
            if (plate->min.y < rowTop - OfferMargin) {
                skipEdge = std::min(skipEdge, plate->min.x - OfferMargin);
            }
        }

        // The ends of the row, of its cards and of the skip card, as the row lays them out at a scale of one.
        const float first = OfferSlotX(0, count, step) - card.x * 0.5f;
        const float lastCard = OfferSlotX(count - 1, count, step) + card.x * 0.5f;
        const float skip = OfferSlotX(count, count, step) + skipButton->Self().Size().x * 0.5f;
        const float scale = std::min({fullScale, (skipEdge - sheetEdge) / (skip - first),
                                      (cardEdge - sheetEdge) / (lastCard - first)});
        const float x =
            std::max(std::min({homePosition->x, skipEdge - scale * skip, cardEdge - scale * lastCard}),
                     sheetEdge - scale * first);
        return std::pair(scale, x);
    };
    const float leastScale = std::max(SmallestOfferScale, LeastReadScale());
    auto [scale, x] = fitAt(offerStep);
    if (scale < leastScale && goalsInView) {
        // Too little room beside the goals: they step aside until the loot is taken, where that gives room.
        goalsInView = false;
        const auto [clearScale, clearX] = fitAt(offerStep);
        if (scale < SmallestOfferScale || clearScale > scale) {
            dungeon->Objectives().HideObjectives();
            goalsAside = true;
            std::tie(scale, x) = std::pair(clearScale, clearX);
        } else {
            goalsInView = true;
        }
    }
    while (scale < leastScale && offerStep > LeastOfferStep) {
        offerStep = std::max(offerStep - OfferStepClosing, LeastOfferStep);
        std::tie(scale, x) = fitAt(offerStep);
    }
    if (scale > 0.0f) {
        cards_pos->SetLocalScale(scale);
        cards_pos->SetLocalPosition(engine::Vec3(x, homePosition->y, homePosition->z));
    }
}

/// Lays out the row of cards, whose words tell how small it may be drawn.
void LootSelection::FitRow() {
    const int count = static_cast<int>(cards.size());
    for (const auto& card : cards) {
        ViewOf(*card).FitWords();
    }
    FitOffer(count);
    for (int slot = 0; slot < count; ++slot) {
        engine::Node& card = ViewOf(*cards[slot]).Self();
        card.SetLocalPosition(engine::Vec3(OfferSlotX(slot, count, offerStep), 0.0f, card.LocalPosition().z));
    }
    skipButton->Self().SetLocalPosition(engine::Vec2(OfferSlotX(count, count, offerStep), 0.0f));
    FitRaisedCards();
    for (int slot = 0; slot < count; ++slot) {
        GrowInward(ViewOf(*cards[slot]), slot, count);
    }
}

void LootSelection::Offer(const Items& items) {
    phase = Phase::Showing;
    Self().SetActive(true);

    const int count = static_cast<int>(items.size());
    for (int slot = 0; slot < count; ++slot) {
        MonoCard& view =
            ViewOf(*cards.emplace_back(spawnEquipCard(items[slot], {OfferSlotX(slot, count), 0, 0})));
        view.SetOnClickCallback({this, &LootSelection::HighlightOrSelect});
        view.OnEnterCallback = {this, &LootSelection::PointerEntered};
        view.OnExitCallback = {this, &LootSelection::PointerLeft};
    }
    FitRow();

    treasure = dungeon->ostrel->GetRandomTreasure(std::min(hero->Level(), TopTreasureLevel), 0);
    const auto picture = treasure ? treasure->GetSpriteNameColour() : std::nullopt;
    skipButton->treasureSprite->SetSprite(AtlasCache::getAtlasSprite("ItemsColour", picture.value_or("")));
    skipButton->treasureSprite->Self().SetActive(picture.has_value());
    skipButton->Self().SetLocalScale(0.0f);

    showing = Start(showSequence());
}

std::shared_ptr<Card> LootSelection::spawnEquipCard(std::shared_ptr<const TreasureData> item,
                                                    engine::Vec3 position) {
    auto* view = cardPrefab->Instantiate<MonoCard>(cards_pos);
    view->Self().SetLocalPosition(position);
    view->Self().SetLocalScale(0.0f);
    return view->Show(std::move(item));
}

void LootSelection::SelectCard(Card& card) {
    if (!CanChoose()) {
        return;
    }

    const auto item = card.DataAs<TreasureData>();
    if (!CanWear(*item) || hero->GetSlotItem(item->slot) == item) {
        dungeon->GainGold(DungeonStateManager::GoldType::Loot, item->glory);
    } else {
        hero->AddItem(item);
        hero->CheckAchievements();
        dungeon->ostrel->UpdateSkillLevelsReached(hero->SkillSets());
    }

    if (Input().IsStyle(InputManager::ControllerStyle::Mouse)) {
        CardUnhighlighted(card);
    }
    Cleanup();
    Start(hideSequence(&card));
}

void LootSelection::OnSkip() {
    if (!CanChoose()) {
        return;
    }

    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    if (treasure) {
        const std::shared_ptr<Card> card = spawnEquipCard(treasure, skipButton->Self().LocalPosition());
        MonoCard& view = ViewOf(*card);
        view.hoverAnchorType = MonoCard::CardHoverAnchorType::BottomLeft;
        view.cardHoverTargetScale = view.defaultCardHoverTargetScale;
        view.cardHoverYOffset = view.defaultCardHoverOffset;

        dungeon->ClaimCard(card);
        dungeon->selectedLoot = true;
    }

    Cleanup();
    Start(hideSequence(nullptr));
}

void LootSelection::CardHighlighted(Card& card) {
    if (CanChoose()) {
        highlight_coro.Stop();
        highlight_coro = Start(delayCardHighlight(&card));
    }
}

void LootSelection::CardUnhighlighted(Card& card) {
    highlight_coro.Stop();
    currentHighlight = nullptr;

    const engine::Vec3 source = ViewOf(card).Self().WorldPosition();
    gainedRow->Retract(source);
    lostRow->Retract(source);
}

void LootSelection::HighlightOrSelect(CardEvent& event) {
    event.handled = true;
    if (!CanChoose()) {
        return;
    }

    MonoCard& view = ViewOf(event.card);
    view.hoverAnchorType = MonoCard::CardHoverAnchorType::Center;
    if (!Input().IsTouch()) {
        SelectCard(event.card);
        return;
    }

    Card* previous = std::exchange(tapped, nullptr);
    if (previous != nullptr) {
        ViewOf(*previous).ScrollDown();
        CardUnhighlighted(*previous);
    }

    if (previous != &event.card) {
        tapped = &event.card;
        view.cardHoverTargetScale = TappedScale;
        view.cardHoverXOffset = 0.0f;
        view.cardHoverYOffset = 0.0f;
        const auto slot =
            std::ranges::find_if(cards, [&](const auto& each) { return each.get() == &event.card; });
        GrowInward(view, static_cast<int>(slot - cards.begin()), static_cast<int>(cards.size()));
        CardHighlighted(event.card);
        view.ScrollUp(UnrollSpeed, true);
    }

    PlaceEquipButton(view);
    equipButton->Self().SetActive(tapped != nullptr);
}

/// "Take it" stands under the middle that the tapped card grows to, where an end card growing inwards has
/// moved, and is pushed along only as far as it keeps whole, clear of the hero's sheet and the screen's
/// edges.
void LootSelection::PlaceEquipButton(const MonoCard& view) {
    engine::Node& button = equipButton->Self();
    const engine::Node& holder = view.visuals->Parent() != nullptr ? *view.visuals->Parent() : view.Self();
    const float grownX =
        view.hoverAnchorType == MonoCard::CardHoverAnchorType::BottomLeft ? view.cardHoverXOffset : 0.0f;
    float middle = (engine::LocalToScreen(holder) * engine::Vec2(grownX, 0.0f)).x;

    const engine::Rect drawn = engine::ScreenRectOf(button);
    const float half = drawn.Size().x * 0.5f;
    float least = OfferMargin + half;
    const float most = engine::ScreenSize().x - OfferMargin - half;
    if (dungeon->charsheet) {
        least = std::max(least, engine::ScreenRectOf(dungeon->charsheet->Self()).max.x + OfferMargin + half);
    }
    if (least <= most) {
        middle = std::clamp(middle, least, most);
    }
    const engine::Vec2 pivot = engine::ScreenPositionOf(button);
    engine::MoveToScreenPosition(button, {pivot.x + middle - (drawn.min.x + drawn.max.x) * 0.5f, pivot.y});
}

void LootSelection::PointerEntered(CardEvent& event) {
    event.handled = true;
    if (!Input().IsTouch()) {
        CardHighlighted(event.card);
        ViewOf(event.card).ScrollUp(UnrollSpeed, true);
    }
}

void LootSelection::PointerLeft(CardEvent& event) {
    event.handled = true;
    if (!Input().IsTouch()) {
        CardUnhighlighted(event.card);
        ViewOf(event.card).ScrollDown(RollUpSpeed);
    }
}

void LootSelection::EquipCurrentHighlight() {
    if (Input().IsTouch() && tapped) {
        SelectCard(*tapped);
    }
}

void LootSelection::Cleanup() {
    phase = Phase::Closing;
    dungeon->ClearNavList();

    const float seconds = VanishSeconds / AnimationSpeed();
    skipButton->Self().Tween().Scale(0.0f, seconds);
    gainedRow->HideIcons(seconds);
    lostRow->HideIcons(seconds);

    highlight_coro.Stop();
    currentHighlight = nullptr;
    tapped = nullptr;
    dungeon->UpdateFavour();
    equipButton->Self().SetActive(false);
    SelectionCallback.FireAndClear();
}

void LootSelection::Close() {
    for (const auto& card : std::exchange(cards, {})) {
        card->Destroy();
    }

    gainedRow->Clear();
    lostRow->Clear();
    hero->SetTraitsDirty();
    phase = Phase::Hidden;
    Self().SetActive(false);
    if (std::exchange(goalsAside, false)) {
        dungeon->Objectives().ShowObjectives(0.0f);
    }
}

engine::Sequence LootSelection::delayCardHighlight(engine::Ref<Card> card) {
    chooseLabel->Tween().Scale(0.0f, HighlightDelay);
    co_await engine::Seconds(HighlightDelay);

    chooseLabel->SetActive(false);
    currentHighlight = card;
    ViewOf(*card).CardExamined();

    const auto item = card->DataAs<TreasureData>();
    const LootDiff diff = parseDiff(*hero, item);
    const engine::Vec3 source = ViewOf(*card).Self().WorldPosition();
    gainedRow->Show({item, diff.gained, diff.wearer ? diff.wearer : hero, !CanWear(*item)}, source);
    lostRow->Show({hero->GetSlotItem(item->slot), diff.lost, hero}, source);
}

engine::Sequence LootSelection::showSequence() {
    const float speed = AnimationSpeed();
    Input().Lock();
    dungeon->KillMapDrag();

    chooseLabel->SetActive(true);
    chooseLabel->SetLocalScale(0.0f);
    chooseLabel->Tween().Scale(1.0f, GrowSeconds / speed);

    auto* fader = Self().Get<Fader>();
    fader->FadeTo(fader->Alpha(), 1.0f, FadeSeconds / speed);
    co_await engine::Seconds(FadeSeconds / speed);

    if (!dungeon->charsheet->Showing()) {
        dungeon->charsheet->Show(true, false);
    }

    for (const auto& card : cards) {
        ViewOf(*card).Self().Tween().Scale(1.0f, GrowSeconds / speed);
        co_await engine::Seconds(Stagger / speed);
    }
    if (CanChoose()) {
        skipButton->Self().Tween().Scale(1.0f, GrowSeconds / speed);
    }
    co_await engine::Seconds((Stagger + GrowSeconds) / speed);

    if (CanChoose()) {
        phase = Phase::Open;
    }
    ShowCompleteCallback.FireAndClear();
    Input().Unlock();
}

engine::Sequence LootSelection::hideSequence(engine::Ref<Card> equip) {
    const bool keepSheetOpen = dungeon->InTutorial();

    // A quick finger can choose while the cards are still arriving, and only their arrival unlocks the input.
    co_await showing;

    CharacterSheet& sheet = *dungeon->charsheet;
    const auto item = equip ? equip->DataAs<TreasureData>() : treasure;
    const bool equipping = equip && CanWear(*item);
    if (equipping) {
        sheet.EquipFromLoot(item, ViewOf(*equip).Self().WorldPosition(), keepSheetOpen);
    } else if (!item || !CanWear(*item)) {
        sheet.LvlUpPopUp(keepSheetOpen);
    }

    const float speed = AnimationSpeed();
    auto* fader = Self().Get<Fader>();
    fader->FadeTo(fader->Alpha(), 0.0f, FadeSeconds);
    for (const auto& card : cards) {
        ViewOf(*card).Self().Tween().Scale(0.0f, GrowSeconds / speed);
        co_await engine::Seconds(Stagger / speed);
    }

    co_await engine::Seconds(LingerSeconds / speed);
    co_await engine::Until([&] { return !equipping || !sheet.IsPresenting(); });

    Close();
    HideCompleteCallback.FireAndClear();
}

} // namespace ostrel
