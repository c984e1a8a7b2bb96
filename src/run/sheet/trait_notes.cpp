/*
 * Keeps one tooltip per trait and one panel per fountain, and shows them in one of two ways.
 * `UpdateTraitTooltips` fills the views; `Show` then waits and either reveals them in turn beside
 * the sheet or, on touch, lends them to the deck display. `borrower` is set for as long as they
 * are lent, and `Hide` leaves the notes alone during that time. When the display has finished
 * hiding, `TakeBack` brings them home and hides them.
 */
#include "run/sheet/trait_notes.h"

#include "app/prefab_cache.h"
#include "app/project_settings.h"
#include "app/widgets/tooltip.h"
#include "content/hero.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas.h"
#include "engine/ui/grid_layout.h"
#include "map/views/item_details.h"
#include "presentation/cards/card_carosel.h"
#include "run/dungeon_state_manager.h"
#include "run/sheet/dungeon_deck_display.h"

namespace ostrel {

/// Holds a fountain's panel, which is made for the map, at the size of a tooltip.
class FountainNote : public engine::Component, public ICaroselItem {
public:
    // Looked up on each call and dereferenced at once, so the fountain template must contain an
    // `ItemDetails`.
    ItemDetails& Details() const { return *Self().GetInChildren<ItemDetails>(); }

    engine::Node& ItemNode() const override { return Self(); }
    int PositionOrder() const override { return Details().PositionOrder(); }
    void SetPositionOrder(int order) override { Details().SetPositionOrder(order); }
};

static const engine::Registration<TraitNotes, FountainNote> registration;

namespace {

constexpr int FirstFountainOrder = 100;
constexpr int FirstNamedTraitOrder = 200;
constexpr float Stagger = 0.15f;
constexpr float FountainsDelay = 0.2f;

/// Keeps the views that there are, and makes or destroys the difference.
template <class T, class Make>
void Resize(std::vector<engine::Ref<T>>& views, std::size_t count, Make make) {
    for (; views.size() > count; views.pop_back()) {
        views.back()->Self().Destroy();
    }
    while (views.size() < count) {
        views.emplace_back(make());
    }
}

} // namespace

void TraitNotes::Describe(engine::Schema<TraitNotes>& schema) {
    schema.Required("tooltipPositions", &TraitNotes::tooltipPositions);
    schema.Required("fountainsPositions", &TraitNotes::fountainsPositions);
    schema.Required("fountainTemplate", &TraitNotes::fountainTemplate);
    schema.Field("traitWidth", &TraitNotes::traitWidth);
    schema.Field("traitHeight", &TraitNotes::traitHeight);
}

void TraitNotes::UpdateTraitTooltips(const Hero& hero, const std::vector<Trait>& traits) {
    std::vector<Trait> explained = traits;
    std::erase(explained, Trait::Fountains);
    // Must be taken before the fountains add the traits they name, since it separates the two
    // groups when the orders are given out.
    const auto ownCount = std::ssize(explained);

    // The fountains are handled before the tooltips because their texts decide how many tooltips
    // are needed.
    Resize(fountains, hero.Fountains().size(),
           [this] { return fountainTemplate->Instantiate<FountainNote>(fountainsPositions); });
    for (int index = 0; index < std::ssize(fountains); ++index) {
        const FountainLocale* texts = LocaleManager::Instance()->GetFountainLocale(hero.Fountains()[index]);
        fountains[index]->Details().SetFountain(texts, false);
        fountains[index]->SetPositionOrder(FirstFountainOrder + index);

        for (const Trait named : TraitsNamedIn(texts != nullptr ? texts->dungeonDescription.text : "")) {
            // A trait that the hero has, or that an earlier fountain named, is not explained
            // twice.
            if (std::ranges::count(explained, named) == 0) {
                explained.push_back(named);
            }
        }
    }

    // New tooltips start under `tooltipPositions`, even during a loan. The parent is what tells
    // them from lent ones below, so they stay switched off.
    Resize(tooltips, explained.size(),
           [this] { return PrefabCache::Instantiate<Tooltip>("Tooltip", tooltipPositions); });
    for (int index = 0; index < std::ssize(tooltips); ++index) {
        Tooltip& tooltip = *tooltips[index];
        tooltip.SetTrait(explained[index]);
        tooltip.SetScaleable(false);
        tooltip.canvas->SetOverrideSorting(false);
        // The index runs on from the hero's own traits. With three own traits, two fountains and
        // two named traits, the orders are 0 to 2, then 100 and 101, then 203 and 204.
        tooltip.SetPositionOrder(index < ownCount ? index : FirstNamedTraitOrder + index);

        // One that is lent out stays in view, and a language switch must not leave the carousel empty.
        tooltip.Self().SetActive(borrower && tooltip.Self().Parent() != tooltipPositions);
    }
}

void TraitNotes::Show(float delay) {
    // A new call replaces one that is still waiting, so the delay starts afresh.
    tooltips_coro.Stop();
    tooltips_coro = Start(showTooltipsSequence(delay));
}

void TraitNotes::Hide() {
    tooltips_coro.Stop();
    // The display still has the notes; `TakeBack` calls this again once `borrower` is cleared.
    if (borrower) {
        return;
    }

    for (Tooltip* tooltip : tooltips) {
        tooltip->Hide();
    }
    hideFountains();
}

void TraitNotes::showFountains() {
    fountains_coro.Stop();
    fountains_coro = Start(ShowFountainsInTurn());
}

void TraitNotes::hideFountains() {
    fountains_coro.Stop();
    for (const FountainNote* fountain : fountains) {
        fountain->Details().Hide();
    }
}

engine::Sequence TraitNotes::showTooltipsSequence(float delay) {
    co_await engine::Seconds(delay);

    const GameManager& game = *GameManager::instance;
    // Asked after the delay, so the input in use at that moment decides. The touch path ends here
    // and never reaches `showFountains`, which is why `LendTo` shows the panels itself.
    if (game.Input()->IsTouch()) {
        LendTo(*game.dungeon->deckDisplay);
        co_return;
    }

    tooltipPositions->SetLocalScale(FloatSetting(PlatformSetting::TooltipScale));
    tooltipPositions->Get<engine::GridLayout>()->SetCellSize({traitWidth, traitHeight});
    // NOLINTNEXTLINE(modernize-loop-convert): the notes may change during the wait inside.
    for (std::size_t index = 0; index < tooltips.size(); ++index) {
        tooltips[index]->Show();
        co_await engine::Seconds(Stagger);
    }
    // Three tooltips appear at 0, 0.15 and 0.3 seconds after the delay. This line is reached at
    // 0.45, and the first fountain follows at 0.65.
    showFountains();
}

engine::Sequence TraitNotes::ShowFountainsInTurn() {
    co_await engine::Seconds(FountainsDelay);
    // NOLINTNEXTLINE(modernize-loop-convert): the notes may change during the wait inside.
    for (std::size_t index = 0; index < fountains.size(); ++index) {
        fountains[index]->Details().Show();
        co_await engine::Seconds(Stagger);
    }
}

void TraitNotes::LendTo(DungeonDeckDisplay& display) {
    // Refusing a second loan also keeps `TakeBack` from being registered twice for one hiding.
    if (borrower || display.Showing() || (tooltips.empty() && fountains.empty())) {
        return;
    }

    std::vector<ICaroselItem*> items(tooltips.begin(), tooltips.end());
    for (FountainNote* fountain : fountains) {
        fountain->Details().Show();
        items.push_back(fountain);
    }

    // The loan is recorded and the return arranged before the display opens. The event clears
    // itself when fired, so each loan must add the listener again.
    borrower = &display;
    display.onHideComplete.Add(this, &TraitNotes::TakeBack);
    display.Show(items, UIText("traits_label"));
}

void TraitNotes::TakeBack() {
    // Clears `borrower` first, or the `Hide` at the end would return without hiding anything.
    std::exchange(borrower, nullptr)->traitsCarousel->Clear();

    const auto takeBack = [](const auto& views, engine::Node* holder) {
        for (const auto& view : views) {
            // A tween still running would go on changing the pose that is reset below.
            view->Self().Tween().Stop();
            view->Self().SetParent(holder, engine::Keep::LocalPose);
            view->Self().ResetLocalPose();
        }
    };
    takeBack(tooltips, tooltipPositions);
    takeBack(fountains, fountainsPositions);
    Hide();
}

} // namespace ostrel
