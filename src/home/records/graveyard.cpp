/*
 * Lays out the heroes' graves in columns, shows a popup for the grave in focus and scrolls the
 * field to it. PlanGraves decides sizes, pictures and columns from the trophy counts alone, and
 * PopulateGraveyard then builds the stones from that plan, once. Stones call GraveHover and
 * GraveHoverExit, which share one delayed hide. CenterNav only sets the scroll targets; OnUpdate
 * moves the view towards them until they are cleared.
 */
#include "home/records/graveyard.h"

#include "app/game_manager.h"
#include "content/hero_data.h"
#include "content/locale/locale_manager.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "home/records/gravestone.h"
#include "interaction/input/input_manager.h"
#include "presentation/cards/mono_card.h"

namespace ostrel {

static const engine::Registration<Graveyard> registration;

namespace {

constexpr int ColumnUnits = 3;
constexpr int TrophiesForAMausoleum = 3;
constexpr float FieldHalfHeight = 365.0f;
constexpr float PopupLinger = 0.1f;

} // namespace

// First fit into columns of 3 units, where a small grave takes 1, a large 2 and a massive 3.
// Trophies of 0, 1, 3 and 0 give a small and a large grave in column 0, a massive one in column 1
// and a small one in column 2. The plots keep the order of the input, on which PopulateGraveyard
// relies.
std::vector<GravePlot> PlanGraves(const std::vector<int>& trophies) {
    std::vector<GravePlot> plots;
    std::vector<int> unitsTaken;
    int small = 0;
    int large = 0;

    for (const int won : trophies) {
        // Starts as massive with picture -1, which is what remains for three trophies or more.
        GravePlot& plot = plots.emplace_back(GravePlot{.size = Gravestone::Massive});
        if (won == 0) {
            // Small and large graves count their pictures separately and start over at the end, so
            // neighbours of a kind differ and the same heroes get the same pictures each time.
            plot = {.size = Gravestone::Small, .picture = small++ % Gravestone::SmallPictures};
        } else if (won < TrophiesForAMausoleum) {
            plot = {.size = Gravestone::Large, .picture = large++ % Gravestone::LargePictures};
        }

        const auto fits = [&](int taken) { return taken + plot.size <= ColumnUnits; };
        // When no column has room, find_if gives the end, whose distance is the index of a new
        // column. The resize below then adds that column with 0 units taken and never shrinks the
        // list.
        plot.column = static_cast<int>(std::ranges::find_if(unitsTaken, fits) - unitsTaken.begin());
        unitsTaken.resize(std::max<std::size_t>(unitsTaken.size(), plot.column + 1));
        unitsTaken[plot.column] += plot.size;
    }
    return plots;
}

void Graveyard::Describe(engine::Schema<Graveyard>& schema) {
    schema.Base<RecordRoom>();
    schema.Required("colTemplate", &Graveyard::colTemplate);
    schema.Required("smallGraveTemplate", &Graveyard::smallGraveTemplate);
    schema.Required("largeGraveTemplate", &Graveyard::largeGraveTemplate);
    schema.Required("massiveGraveTemplate", &Graveyard::massiveGraveTemplate);
    schema.Required("blankTemplate", &Graveyard::blankTemplate);
    schema.Required("cols", &Graveyard::cols);
    schema.Required("popupGrp", &Graveyard::popupGrp);
    schema.Required("mcard", &Graveyard::mcard);
    schema.Required("obitLabel", &Graveyard::obitLabel);
    schema.Required("runsValue", &Graveyard::runsValue);
    schema.Required("killedValue", &Graveyard::killedValue);
    schema.Required("trophiesValue", &Graveyard::trophiesValue);
    schema.Required("closeBtn", &Graveyard::closeBtn);
    schema.Required("scrollRect", &Graveyard::scrollRect);
}

void Graveyard::PopulateGraveyard(const std::vector<std::shared_ptr<HeroData>>& heroes) {
    // The flag is set before anything is built, so even a call with no heroes uses up the one
    // build.
    if (std::exchange(populated, true)) {
        return;
    }

    std::vector<int> trophies;
    trophies.reserve(heroes.size());
    for (const auto& hero : heroes) {
        trophies.push_back(hero->NumTrophies());
    }

    // Ordered by size, so that size 1 finds the small template at index 0. The size set in each
    // template's Gravestone must agree, since SetGravestone goes by that one.
    const std::array templates{smallGraveTemplate, largeGraveTemplate, massiveGraveTemplate};
    auto hero = heroes.begin();
    for (const GravePlot& plot : PlanGraves(trophies)) {
        auto* grave = templates[plot.size - 1]->Instantiate<Gravestone>(&Column(plot.column));
        // Each new stone goes in front of the earlier ones, which keeps a column's spacer last.
        grave->Self().SetAsFirstSibling();
        grave->SetGravestone(*this, *hero++, plot.picture);
        navs.emplace_back(grave);
    }
}

/// Every second column stands on a spacer, which staggers the rows.
engine::Node& Graveyard::Column(int index) {
    // A column is made only when it is the next one. The plan opens columns one by one from 0, so
    // this holds as long as cols starts out empty.
    if (index == cols->ChildCount()) {
        engine::Node* column = colTemplate->Instantiate(cols);
        // The new column is already counted, so an even count means the second, fourth and so on.
        if (cols->ChildCount() % 2 == 0) {
            blankTemplate->Instantiate(column);
        }
    }
    return *cols->Child(index);
}

void Graveyard::ShowAfterFocus() {
    RecordRoom::ShowAfterFocus();
    ForceRebuild();
}

void Graveyard::ForceRebuild() {
    engine::RebuildLayout(*cols);
}

void Graveyard::GraveHover(Gravestone* stone) {
    if (stone == nullptr || !stone->Data()) {
        return;
    }
    // Cancels the hide left by the stone the pointer just came from, so moving between graves does
    // not close the popup.
    hidepopup_coro.Stop();

    HeroData& hero = *stone->Data();
    runsValue->SetText(std::to_string(hero.runs.size()));
    killedValue->SetText(std::to_string(hero.kills));
    trophiesValue->SetText(std::to_string(hero.NumTrophies()));
    obitLabel->SetText(LocaleManager::Instance()->GetObit(hero));

    popupGrp->SetActive(true);
    mcard->Show(stone->Data());
    // With neither mouse nor touch the close button is hidden; HidePopup brings it back for the
    // next time.
    if (!GameManager::instance->Input()->IsMouseOrTouch()) {
        closeBtn->SetActive(false);
    }
}

void Graveyard::GraveHoverExit() {
    // A hide that is already waiting keeps its original time and is not put off by a second exit.
    if (!hidepopup_coro.IsRunning()) {
        hidepopup_coro = After(PopupLinger, {this, &Graveyard::HidePopup});
    }
}

void Graveyard::HidePopup() {
    popupGrp->SetActive(false);
    closeBtn->SetActive(true);
}

void Graveyard::CenterNav(INavigable* nav) {
    // Clearing the targets halts the glide where it is, and the remembered focus is left alone.
    if (nav == nullptr) {
        targetX.reset();
        targetY.reset();
        return;
    }

    const float width = scrollRect->Content().Size().x;
    engine::Vec2 place{};
    // Anything that is not a grave scrolls to the middle, and so does a grave while the content
    // has no width, which also avoids dividing by zero.
    engine::Vec2 share(0.5f);
    if (const auto* grave = dynamic_cast<Gravestone*>(nav); grave != nullptr && width > 0.0f) {
        place = grave->RelativePosition();
        // Turns y from -365 to 365 into 0 to 1, with 0 at 0.5, before OvershootingScroll adjusts
        // it.
        share = {place.x / width, OvershootingScroll((place.y + FieldHalfHeight) / (2.0f * FieldHalfHeight))};
    }

    RememberFocus(*nav);
    // Only x is clamped; y keeps whatever OvershootingScroll returned.
    targetX = engine::Clamp01(share.x);
    targetY = share.y;
    engine::LogInfo("x={}, y={}, w={}, target=({}, {}), p=({}, {})", share.x, share.y, width, *targetX,
                    *targetY, place.x, place.y);
}

void Graveyard::OnUpdate() {
    if (!scrollRect->IsLive()) {
        return;
    }

    // A hand on the field wins over a glide, which could otherwise pull at it for good.
    if (scrollRect->IsDragging()) {
        CenterNav(nullptr);
    }
    // Both targets start at 0.5, so the field first heads for its middle. An axis without a target
    // is left to the player.
    if (targetX) {
        scrollRect->SetHorizontalPosition(GlideScroll(scrollRect->HorizontalPosition(), targetX));
    }
    if (targetY) {
        scrollRect->SetVerticalPosition(GlideScroll(scrollRect->VerticalPosition(), targetY));
    }
}

} // namespace ostrel
