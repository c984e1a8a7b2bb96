/*
 * Arranges the items under cardsHolder, either in a straight row or in a fan around carosel_index.
 * The methods that add items append to cards and finish in Sort, which picks straightSort or
 * caroselSort. OnUpdate turns pointer movement into drag steps, each of which recentres the fan
 * through CenterCard and then locks the cards again. After a drag, Reenable waits, unlocks them
 * and lays out afresh. The maximised flag gates the fan: while it is false, caroselSort returns at
 * once.
 */
#include "presentation/cards/card_carosel.h"

#include "app/game_manager.h"
#include "app/widgets/fader.h"
#include "app/widgets/tooltip.h"
#include "battle/battle_card.h"
#include "battle/battle_manager.h"
#include "battle/views/battle_view.h"
#include "content/card.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas.h"
#include "engine/ui/ui_input.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/input/input_style.h"
#include "presentation/cards/carosel_place.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/cards/mono_card.h"

namespace ostrel {

static const engine::Registration<CardCarosel> registration;

namespace {

constexpr float PageSeconds = 0.3f;
constexpr float DragStepPixels = 100.0f;
constexpr float BackCardGrey = 0.4f;

void MoveTo(engine::Node& node, const CaroselPlace& place, float time, engine::Space turnSpace) {
    node.Tween().Move(engine::Vec3(place.position, 0.0f), time);
    node.Tween().Rotate({0.0f, 0.0f, place.degrees}, time, {.space = turnSpace});
    node.Tween().Scale(place.scale, time);
}

void SetPlayable(const MonoBattleCard& view, bool playable) {
    if (view.CardObj()) {
        view.CardObj()->SetPlayableOverride(playable);
    }
}

bool IsBattleCardDragged() {
    const BattleManager* battle = GameManager::instance ? GameManager::instance->battle.Get() : nullptr;
    return battle != nullptr && battle->View() != nullptr && battle->View()->IsDragging();
}

} // namespace

void CardCarosel::Describe(engine::Schema<CardCarosel>& schema) {
    schema.Required("cardsHolder", &CardCarosel::cardsHolder);
    schema.Field("frontCardCount", &CardCarosel::frontCardCount);
    schema.Field("defaultStartIndex", &CardCarosel::defaultStartIndex);
    schema.Field("forceCarosel", &CardCarosel::forceCarosel);
    schema.Field("disableBackCards", &CardCarosel::disableBackCards);
    schema.Operation("Page", &CardCarosel::Page);
}

void CardCarosel::Add(const std::vector<ICaroselItem*>& items, const CaroselOptions& options) {
    for (ICaroselItem* item : items) {
        if (item != nullptr) {
            Adopt(item);
            item->ItemNode().SetActive(true);
        }
    }
    SortAdded(options);
}

// A view that is not an ICaroselItem casts to null, which Adopt ignores. Unlike Add, this does not
// switch the views on.
void CardCarosel::AddCards(const std::vector<std::shared_ptr<Card>>& added, const CaroselOptions& options) {
    for (const auto& card : added) {
        Adopt(dynamic_cast<ICaroselItem*>(card->ViewCard()));
    }
    SortAdded(options);
}

void CardCarosel::AddCards(const BattleCardList& added, const CaroselOptions& options) {
    for (const BattleCardPtr& card : added) {
        Adopt(dynamic_cast<ICaroselItem*>(card->ViewCard.Get()));
    }
    SortAdded(options);
}

void CardCarosel::AddTooltip(Tooltip& tooltip, const CaroselOptions& options) {
    cards.emplace_back(&tooltip);
    SortAdded(options);
}

void CardCarosel::Adopt(ICaroselItem* item) {
    if (item != nullptr) {
        cards.emplace_back(item);
        item->ItemNode().SetParent(cardsHolder);
    }
}

// Centring takes Count() / 2: index 2 of five items, and also 2 of four, just right of the middle.
// The clamping is left to caroselSort.
void CardCarosel::SortAdded(const CaroselOptions& options) {
    carosel_index = options.centered ? Count() / 2 : defaultStartIndex;
    Sort(options.time, options.overlap);
}

// The index keeps its value, so when the centre card of a fan goes, the one after it takes the
// centre at the next layout.
void CardCarosel::RemoveCard(const BattleCard& card, bool sort) {
    const auto* view = dynamic_cast<ICaroselItem*>(card.ViewCard.Get());
    const auto found = std::ranges::find(cards, view, &engine::Ref<ICaroselItem>::Get);
    if (found != cards.end()) {
        cards.erase(found);
    }

    if (sort) {
        Sort(0.0f);
    }
}

void CardCarosel::Clear() {
    cards.clear();
    carosel_index = 0;
    onScroll.Clear();
}

// Resets the drag flags directly instead of through EndDrag, so onStopScroll does not fire and
// Reenable does not start.
void CardCarosel::Cleanup() {
    Clear();
    onStopScroll.Clear();
    maximised = true;
    dragging = false;
    dragstepped = false;
}

// PlaceInFan counts on null beyond either end, as caroselSort asks for offsets that run past the
// list.
ICaroselItem* CardCarosel::Item(int index) const {
    return index >= 0 && index < Count() ? cards[index].Get() : nullptr;
}

template <class View>
std::vector<View*> CardCarosel::ItemsOf() const {
    std::vector<View*> views;
    for (const auto& item : cards) {
        if (auto* view = dynamic_cast<View*>(item.Get())) {
            views.push_back(view);
        }
    }
    return views;
}

NavList CardCarosel::NavCards() const {
    const std::vector<INavigable*> navs = ItemsOf<INavigable>();
    return {navs.begin(), navs.end()};
}

INavigable* CardCarosel::FrontNav() const {
    return dynamic_cast<INavigable*>(dynamic_cast<MonoCardCommon*>(Item(carosel_index)));
}

// The flag goes up before Sort, as a fan would otherwise not be laid out.
void CardCarosel::Maximise(float time, int indexOverride) {
    maximised = true;
    Sort(time, false, indexOverride);
}

void CardCarosel::CenterCard(int index, float time) {
    if (index >= 0 && index < Count()) {
        carosel_index = index;
        Sort(time);
    }
}

void CardCarosel::CenterCard(const MonoCardCommon* view, float time) {
    if (view == nullptr) {
        return;
    }

    const auto found = std::ranges::find(cards, view, &engine::Ref<ICaroselItem>::Get);
    if (found != cards.end()) {
        carosel_index = static_cast<int>(found - cards.begin());
    }
    Sort(time);
}

// A step of 1 or -1 is clamped to the list: from index 4 of five items, 1 stays at 4. It goes
// straight to caroselSort, so it fans out even a count that Sort would put in a row. Another
// value, such as the 0 from Reenable, just lays out again at once.
void CardCarosel::Page(int dir) {
    if (std::abs(dir) != 1) {
        Sort(0.0f);
        return;
    }

    carosel_index = std::max(0, std::min(carosel_index + dir, Count() - 1));
    caroselSort(carosel_index, PageSeconds, false);
}

// With frontCardCount at 6, six items lie in a row and a seventh brings the fan. A negative
// indexOverride means the current centre.
void CardCarosel::Sort(float time, bool overlap, int indexOverride) {
    if (Count() <= frontCardCount && !forceCarosel) {
        straightSort(time);
    } else {
        caroselSort(indexOverride >= 0 ? indexOverride : carosel_index, time, overlap);
    }
}

void CardCarosel::straightSort(float time) {
    for (int i = 0; i < Count(); ++i) {
        if (const ICaroselItem* item = Item(i)) {
            // The turn is dropped at once, so an item that comes from the fan slides into the row
            // already upright.
            item->ItemNode().SetLocalRotation(engine::Vec3{});
            MoveTo(item->ItemNode(), CaroselPlace::InRow(i, Count()), time, engine::Space::Local);
        }
    }

    for (MonoBattleCard* view : ItemsOf<MonoBattleCard>()) {
        view->ForceUpdateIconLayout();
        view->greyOut->SetAlpha(0.0f);
        view->canHighlight = true;
    }
}

void CardCarosel::caroselSort(int index, float time, bool overlap) {
    if (!maximised) {
        return;
    }

    carosel_index = std::max(0, std::min(index, Count() - 1));
    PlaceInFan(0, time);

    // Without overlap, pairs go outwards from the centre: -1 and 1, then -2 and 2. PlaceInFan
    // sends each item behind the earlier ones, so this order keeps nearer cards in front. Count()
    // rounds reach both ends from whichever centre, and offsets that overshoot find no item.
    for (int i = 0; i < Count(); ++i) {
        if (!overlap) {
            PlaceInFan(-(i + 1), time);
            PlaceInFan(i + 1, time);
        } else if (const ICaroselItem* item = Item(i)) {
            item->ItemNode().SetAsFirstSibling();
            MoveTo(item->ItemNode(), CaroselPlace::Overlapped(i, Count()), time, engine::Space::Local);
        }
    }
}

// Each item goes behind those placed before it.
void CardCarosel::PlaceInFan(int offset, float time) {
    ICaroselItem* item = Item(carosel_index + offset);
    if (item == nullptr) {
        return;
    }

    item->ItemNode().SetAsFirstSibling();
    MoveTo(item->ItemNode(), CaroselPlace::InFan(offset), time,
           time == 0.0f ? engine::Space::Local : engine::Space::World);

    if (auto* view = dynamic_cast<MonoBattleCard*>(item)) {
        const bool disabled = disableBackCards && std::abs(offset) > 1;
        SetPlayable(*view, !disabled);
        view->greyOut->SetAlpha(disabled ? BackCardGrey : 0.0f);
        view->canHighlight = !disabled;
    } else if (auto* tooltip = dynamic_cast<Tooltip*>(item)) {
        tooltip->canvas->SetOverrideSorting(false);
    }
}

void CardCarosel::OnUpdate() {
    InputManager* input = InputManager::Find();
    if (input == nullptr) {
        return;
    }

    // A drag can be cut short here, for example when a battle card is picked up. The cards then
    // need unlocking only if a step had locked them.
    if (!TakesDrags()) {
        if (dragging) {
            EndDrag(dragstepped);
        }
    } else if (!dragging) {
        if (input->MousePressedThisFrame(true)) {
            BeginDrag(input->MousePosition().x);
        }
    } else if (input->MouseReleasedThisFrame(false)) {
        // A press that never turned the fan stays an ordinary click. The test must come before
        // EndDrag, which clears dragstepped.
        if (dragstepped) {
            input->ClaimClick();
        }
        EndDrag(true);
    } else if (input->MousePressed()) {
        Drag(input->MousePosition().x);
    }
}

bool CardCarosel::TakesDrags() const {
    const bool turnable = maximised && Count() > frontCardCount && UsingPointer() &&
                          engine::UiInput::Current().IsPointerOverUi();
    return (forceCarosel || turnable) && !IsBattleCardDragged();
}

void CardCarosel::BeginDrag(float x) {
    dragging = true;
    dragstepped = false;
    drag_origin = x;
}

void CardCarosel::Drag(float x) {
    // Pulling left brings in the next card: x below the origin gives direction -1, and so a centre
    // one higher.
    const int direction = x < drag_origin ? -1 : 1;
    const int centre = carosel_index - direction;
    // A step can centre indices 1 to 5 of seven items, but not the two at the ends.
    if (std::abs(x - drag_origin) <= DragStepPixels || centre < 1 || centre > Count() - 2) {
        return;
    }

    const bool isFirstStep = !std::exchange(dragstepped, true);
    CenterCard(centre, PageSeconds);
    // Moves by one step, not to x, so that distance left over still counts. For a pull from 500 to
    // 250 the origin goes to 400 and, on the next frame, to 300; the remaining 50 is too short for
    // a third step.
    drag_origin += DragStepPixels * static_cast<float>(direction);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ExamineCard);

    // Laying the fan out makes its cards playable, and the release must not play the one under the finger.
    LockCards();
    if (isFirstStep) {
        onScroll.Fire();
    }
}

void CardCarosel::LockCards() {
    for (MonoBattleCard* view : ItemsOf<MonoBattleCard>()) {
        view->HideTooltip();
        view->canHighlight = false;
        SetPlayable(*view, false);
    }

    for (MonoCard* view : ItemsOf<MonoCard>()) {
        view->ScrollDown();
    }
}

void CardCarosel::EndDrag(bool reenable) {
    // Cleared before the event, so a listener already sees IsDragging() as false.
    dragging = false;
    dragstepped = false;
    onStopScroll.Fire();

    if (reenable) {
        Start(Reenable());
    }
}

// The wait lets the release pass while the cards are still locked, and a new drag begun meanwhile
// ends this without unlocking. The unlocking comes before Page(0), as the layout of a fan then
// locks the back cards again where disableBackCards asks for it.
engine::Sequence CardCarosel::Reenable() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();

    if (dragging) {
        co_return;
    }

    for (const MonoBattleCard* view : ItemsOf<MonoBattleCard>()) {
        SetPlayable(*view, true);
    }
    Page(0);
}

} // namespace ostrel
