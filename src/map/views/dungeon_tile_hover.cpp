#include "app/prefab_cache.h"
#include "app/widgets/force_on_screen.h"
#include "app/widgets/tooltip.h"
#include "content/hero.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "content/monster.h"
#include "content/monster_view.h"
#include "engine/render/screen_space.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_input.h"
#include "home/model/ostrel_room_data.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/input/input_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/map_run.h"
#include "map/views/dungeon_fountain.h"
#include "map/views/dungeon_monster.h"
#include "map/views/item_details.h"
#include "map/views/tile_parts.h"

namespace ostrel {

namespace {

constexpr float TooltipDelay = 0.5f;
constexpr float PreviewSeconds = 0.3f;

/// The upright box of a cell on the screen.
engine::Rect CellOnScreen(const DungeonTile& cell) {
    return engine::LocalToScreen(cell.Self()).Bounds(engine::Rect::FromCentre({}, {1.0f, 1.0f}));
}

void AddMissing(std::vector<Trait>& traits, const std::vector<Trait>& more) {
    for (const Trait trait : more) {
        if (std::ranges::find(traits, trait) == traits.end()) {
            traits.push_back(trait);
        }
    }
}

} // namespace

void DungeonTile::OnEnabled() {
    LocaleManager::OnLocaleChanged.Add(this, &DungeonTile::setText);
}

void DungeonTile::OnDisabled() {
    LocaleManager::OnLocaleChanged.RemoveAll(this);
}

bool DungeonTile::Open() {
    if (!CanOpen()) {
        return false;
    }

    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    OpenCallback.Fire();
    return true;
}

void DungeonTile::PointerEnter() {
    if (IMapRun* run = dungeon->DM(); run != nullptr && run->CanPreviewOn(*this)) {
        run->MovePreview(this, PreviewSeconds);
    }
}

void DungeonTile::PointerExit() {
    if (IMapRun* run = dungeon->DM(); run != nullptr && run->PreviewedTile() == this) {
        run->MovePreview(nullptr, PreviewSeconds);
    }
}

void DungeonTile::IgnorePointer() {
    parts->mouseCollider->SetActive(false);
}

void DungeonTile::HoverEnter() {
    if (!engine::UiInput::Current().IsPointerOverUi()) {
        HighlightOn();
    }
}

void DungeonTile::HighlightOn() {
    const InputManager* input = InputManager::Find();
    parts->highlight->SetActive(input != nullptr && !input->IsMouseOrTouch());
    parts->openPrompt->SetActive(CanOpen());

    tooltip_coro.Stop();
    tooltip_coro = After(TooltipDelay, {this, &DungeonTile::showTooltip});
}

void DungeonTile::HighlightOff() {
    tooltip_coro.Stop();
    parts->highlight->SetActive(false);
    parts->openPrompt->SetActive(false);

    if (fountain) {
        fountain->HideTooltip();
    }
    if (monster && monster->View() != nullptr) {
        monster->View()->HideDetails();
    }
    if (spawnTooltip) {
        spawnTooltip->Hide();
    }
    if (tooltip) {
        tooltip->Hide();
    }
    for (Tooltip* shown : parts->traitTooltips->GetAllInChildren<Tooltip>()) {
        shown->Hide();
    }
}

void DungeonTile::showTooltip() {
    if (tooltip) {
        tooltip->Show();
    }

    if (fountain) {
        fountain->ShowTooltip();
    }
    if (monster && monster->View() != nullptr) {
        if (auto* figure = dynamic_cast<DungeonMonster*>(monster->View())) {
            figure->SetDetailsSide(HeroSide() > 0);
        }
        monster->View()->ShowDetails();
    }

    if (spawnTooltip && IsSpawner()) {
        const MonsterData& next = *tile->spawnList[spawn_next_index].monster;
        spawnTooltip->RefreshSpawn(next.GetSpriteNameColour().value_or(""), spawn_timer);
        spawnTooltip->Show();
    }

    ShowTraitTooltips();
}

void DungeonTile::ShowTraitTooltips() {
    std::vector<Trait> traits;
    if (fountain) {
        AddMissing(traits, fountain->Traits());
    }
    if (monster) {
        AddMissing(traits, monster->GetTraits());
    }

    // The tooltips of the last showing are filled again, and only the surplus goes.
    const std::vector<engine::Ref<engine::Node>> earlier = parts->traitTooltips->ChildrenSnapshot();
    for (std::size_t index = 0; index < traits.size(); ++index) {
        Tooltip* explanation = index < earlier.size() && earlier[index]
                                   ? earlier[index]->Get<Tooltip>()
                                   : PrefabCache::Instantiate<Tooltip>("Tooltip", parts->traitTooltips);
        explanation->SetTrait(traits[index], true);
        explanation->Show();
    }
    for (std::size_t index = traits.size(); index < earlier.size(); ++index) {
        if (engine::Node* surplus = earlier[index].Get()) {
            surplus->SetActive(false);
            surplus->SetParent(nullptr, engine::Keep::LocalPose);
            surplus->Destroy();
        }
    }
    PlaceTraitTooltips();
}

/// Where the hero's cell lies: -1 to the left of this one, 1 to the right, 0 in its column or nowhere.
int DungeonTile::HeroSide() const {
    const IMapRun* run = dungeon ? dungeon->DM() : nullptr;
    const Hero* hero = run != nullptr ? run->RunHero() : nullptr;
    const DungeonTile* heroCell = hero != nullptr ? hero->CurrentTile() : nullptr;
    if (heroCell == nullptr || heroCell->X() == x) {
        return 0;
    }
    return heroCell->X() < x ? -1 : 1;
}

/// The trait tooltips stand beside the cell, and a monster's details beside it as well: each on its left or
/// its right. Of the four ways, the first that hides the least is taken, measured where the panels come to
/// rest on the screen. Nothing is worse than tooltips over the details they explain, and then the hero and
/// what he says. Before any of that, the details open away from the hero and the tooltips beyond them, or,
/// with the hero in the cell's column, on the other side.
void DungeonTile::PlaceTraitTooltips() {
    auto* figure = monster ? dynamic_cast<DungeonMonster*>(monster->View()) : nullptr;
    const engine::Node* details = figure != nullptr ? figure->DetailsPanel() : nullptr;
    const int heroSide = HeroSide();

    std::vector<HoverSides> ways;
    if (details == nullptr) {
        ways = {{.tooltipsLeft = heroSide >= 0}, {.tooltipsLeft = heroSide < 0}};
    } else if (heroSide == 0) {
        ways = {{false, true}, {false, false}, {true, false}, {true, true}};
    } else {
        const bool away = heroSide > 0;
        ways = {{away, away}, {away, !away}, {!away, !away}, {!away, away}};
    }

    const std::vector<engine::Rect> keepClear = HoverKeepClear();
    std::optional<int> best;
    std::size_t bestAt = 0;
    for (std::size_t at = 0; at < ways.size(); ++at) {
        const int hides = PlaceHoverPanels(ways[at], keepClear);
        if (!best || hides < *best) {
            best = hides;
            bestAt = at;
        }
    }
    PlaceHoverPanels(ways[bestAt], keepClear);
}

/// What the cell's hover panels keep clear of, on the screen: the hero's cell and the room above it, where he
/// speaks.
std::vector<engine::Rect> DungeonTile::HoverKeepClear() const {
    std::vector<engine::Rect> rects;
    const IMapRun* run = dungeon ? dungeon->DM() : nullptr;
    const Hero* hero = run != nullptr ? run->RunHero() : nullptr;
    const DungeonTile* heroCell = hero != nullptr ? hero->CurrentTile() : nullptr;
    if (heroCell != nullptr && heroCell != this) {
        const engine::Rect cell = CellOnScreen(*heroCell);
        rects.push_back({cell.min, cell.max + engine::Vec2(0.0f, cell.Height())});
    }
    return rects;
}

/// Puts the panels on those sides, where they come to rest, and tells how much they would hide there.
int DungeonTile::PlaceHoverPanels(HoverSides sides, const std::vector<engine::Rect>& keepClear) {
    constexpr float Gap = 12.0f;
    constexpr int OverTheDetails = 1000;
    constexpr int OverWhatIsKeptClear = 100;

    auto* figure = monster ? dynamic_cast<DungeonMonster*>(monster->View()) : nullptr;
    engine::Node* details = figure != nullptr ? figure->DetailsPanel() : nullptr;
    std::optional<engine::Rect> panel;
    if (details != nullptr) {
        figure->SetDetailsSide(sides.detailsLeft);
        details->SetLocalPosition(engine::Vec3{});
        if (auto* onScreen = details->Get<ForceOnScreen>(); onScreen != nullptr && onScreen->IsEnabled()) {
            onScreen->Settle();
        }
        panel = engine::ScreenRectOf(*details);
    }

    engine::Node& column = *parts->traitTooltips;
    engine::Node& side = *column.Parent();
    const engine::Vec3 at = side.LocalPosition();
    side.SetLocalPosition(engine::Vec3(std::abs(at.x) * (sides.tooltipsLeft ? -1.0f : 1.0f), at.y, at.z));
    column.SetLocalPosition(engine::Vec3{});
    engine::RebuildLayout(column);
    if (panel && sides.tooltipsLeft == sides.detailsLeft) {
        const engine::Rect tooltips = engine::ScreenRectOf(column);
        const float overlap =
            sides.tooltipsLeft ? tooltips.max.x + Gap - panel->min.x : panel->max.x + Gap - tooltips.min.x;
        const float pixelsPerUnit = glm::length(engine::LocalToScreen(*side.Parent()).xAxis);
        if (overlap > 0.0f && pixelsPerUnit > 0.0f) {
            const float away = sides.tooltipsLeft ? -1.0f : 1.0f;
            side.SetLocalPosition(side.LocalPosition() +
                                  engine::Vec3(away * overlap / pixelsPerUnit, 0.0f, 0.0f));
        }
    }
    if (auto* onScreen = column.Get<ForceOnScreen>()) {
        onScreen->Settle();
    }

    int hides = 0;
    const bool anyTooltip = column.ChildCount() > 0;
    const engine::Rect tooltips = engine::ScreenRectOf(column);
    if (panel && anyTooltip && tooltips.Overlaps(*panel)) {
        hides += OverTheDetails;
    }
    for (const engine::Rect& clear : keepClear) {
        if ((panel && panel->Overlaps(clear)) || (anyTooltip && tooltips.Overlaps(clear))) {
            hides += OverWhatIsKeptClear;
        }
    }
    return hides;
}

void DungeonTile::AddRoomTooltip() {
    const OstrelRoomData* room = tile->ostrelRoom.get();
    if (room != nullptr && room->roomTooltip && !room->description.Text().empty()) {
        AddTooltip(parts->tooltipPos2);
    }
}

void DungeonTile::AddTooltip(engine::Node* holder) {
    if (const PrefabCache::Prefab prefab = PrefabCache::getPrefab("Tooltip"); prefab && !tooltip) {
        tooltip = prefab->Instantiate<Tooltip>(holder);
        tooltip->Self().ResetLocalPose();
        setText();
    }
}

void DungeonTile::setText() {
    if (!tooltip) {
        return;
    }

    const OstrelRoomData* room = tile->ostrelRoom.get();
    if (room == nullptr) {
        tooltip->SetTooltip(UIText("dungeoncard_rune_desc"), UIText("dungeoncard_rune_title"));
        return;
    }

    tooltip->SetTooltip(room->description.Text(), room->roomName.Text());
}

} // namespace ostrel
