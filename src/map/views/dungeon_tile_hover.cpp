#include "app/prefab_cache.h"
#include "app/widgets/force_on_screen.h"
#include "app/widgets/tooltip.h"
#include "content/hero.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "content/monster.h"
#include "content/monster_view.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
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

#include <algorithm>
#include <array>
#include <utility>

namespace ostrel {

namespace {

constexpr float TooltipDelay = 0.5f;
constexpr float PreviewSeconds = 0.3f;

/// The upright box of a cell on the screen.
engine::Rect CellOnScreen(const DungeonTile& cell) {
    return engine::LocalToScreen(cell.Self()).Bounds(engine::Rect::FromCentre({}, {1.0f, 1.0f}));
}

float SharedArea(const engine::Rect& a, const engine::Rect& b) {
    const engine::Vec2 low = glm::max(a.min, b.min);
    const engine::Vec2 high = glm::min(a.max, b.max);
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0.0f;
}

/// The plate of a fountain's page, a spawner's panel or a monster's details on the screen, at the full size
/// that it grows to. The box that holds it is of a fixed size, taller or shorter than the plate.
engine::Rect PageOnScreen(engine::Node& page) {
    engine::Node* panel = page.Find("panel");
    engine::Node* list = panel != nullptr ? panel->Find("list") : nullptr;
    if (list == nullptr) {
        return engine::ScreenRectOf(page);
    }
    const engine::Vec3 growing = panel->LocalScale();
    panel->SetLocalScale(engine::Vec3(1.0f));
    engine::RebuildLayout(*list);
    const engine::Rect plate = engine::ScreenRectOf(*list);
    panel->SetLocalScale(growing);
    return plate;
}

// Between a hover panel and what it keeps clear of, in screen pixels.
constexpr float Gap = 12.0f;

/// How far a hover panel would rise or sink, or go right or left, to clear all that it lies over; in screen
/// pixels.
struct Reach {
    std::optional<float> up;
    std::optional<float> down;
    std::optional<float> right;
    std::optional<float> left;

    void Past(const engine::Rect& box, const engine::Rect& what) {
        up = std::max(up.value_or(0.0f), what.max.y + Gap - box.min.y);
        down = std::min(down.value_or(0.0f), what.min.y - Gap - box.max.y);
        right = std::max(right.value_or(0.0f), what.max.x + Gap - box.min.x);
        left = std::min(left.value_or(0.0f), what.min.x - Gap - box.max.x);
    }
};

/// What a hover panel hides of the screen's own panels, of what figures say and of their level badges: for
/// each panel that is overlapped at all, and again for each cell's area of it that is hidden.
struct Cover {
    float hides = 0.0f;
    int panelsOverlapped = 0;
};

/// Whether the level badges of the figures around count against a place.
enum class Badges { Count, Pass };

/// Where the hero would speak is kept clear too, though an empty room is worth less than words to read now;
/// what the player has opened beside the map and reads there is kept clear at almost any cost.
Cover CoverOf(const engine::Rect& box, const DungeonTile::HoverClear& clear, float cellArea, Reach* reach,
              Badges badges = Badges::Count) {
    constexpr float OverWhatIsOpened = 1000.0f;
    constexpr float OverWhatIsKeptClear = 20.0f;
    constexpr float OverWhereTheHeroSpeaks = 5.0f;
    constexpr float OverABadge = 1.0f;

    Cover cover;
    for (const auto& [rects, weight] : {std::pair(&clear.opened, OverWhatIsOpened),
                                        {&clear.panels, OverWhatIsKeptClear},
                                        {&clear.whereTheHeroSpeaks, OverWhereTheHeroSpeaks}}) {
        for (const engine::Rect& kept : *rects) {
            const float over = SharedArea(box, kept) / cellArea;
            if (over > 0.0f) {
                cover.hides += weight * (1.0f + over);
                ++cover.panelsOverlapped;
                if (reach != nullptr) {
                    reach->Past(box, kept);
                }
            }
        }
    }
    if (badges == Badges::Pass) {
        return cover;
    }
    for (const engine::Rect& badge : clear.badges) {
        if (box.Contains(badge.Centre())) {
            cover.hides += OverABadge;
            if (reach != nullptr) {
                reach->Past(box, badge);
            }
        }
    }
    return cover;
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
    PlaceRoomTooltip();
    // The details lay out the rows they were just filled with on the next step, and only then show how far
    // they reach: the panels are placed again there, before they have grown enough to be read.
    tooltip_coro = After(0.0f, [this] {
        PlaceTraitTooltips();
        PlaceRoomTooltip();
        hoverWatch.Placed(HoverSurroundings());
        WatchHoverSurroundings();
    });
}

/// Where the cell stands on the screen, the screen's panels, and what the figures of other cells are saying.
std::vector<engine::Rect> DungeonTile::HoverSurroundings() const {
    std::vector<engine::Rect> rects = dungeon ? dungeon->ScreenPanels() : std::vector<engine::Rect>{};
    if (dungeon) {
        const std::vector<engine::Rect> opened = dungeon->PanelsOpenedBeside();
        rects.insert(rects.end(), opened.begin(), opened.end());
    }
    rects.push_back(CellOnScreen(*this));
    const std::vector<engine::Rect> said = OthersSpeaking();
    rects.insert(rects.end(), said.begin(), said.end());
    return rects;
}

/// While the panels show, the screen may change under them: a goal comes into play and pushes the others
/// down, cards are dealt, the map scrolls, the hero starts to speak. Once it has come to rest somewhere new,
/// the panels are placed again.
void DungeonTile::WatchHoverSurroundings() {
    constexpr float Every = 0.1f;
    tooltip_coro = After(Every, [this] {
        if (hoverWatch.CameToRestElsewhere(HoverSurroundings())) {
            PlaceTraitTooltips();
            PlaceRoomTooltip();
        }
        WatchHoverSurroundings();
    });
}

/// A room's tooltip stands above the cell, or below it or beside it where it would hide less there: the
/// screen's panels, the badges of the figures around, and the cell's other hover panels. From any of those
/// places it may also rise or sink past all that it would lie over there, and from there rise, sink or go
/// aside once more, but never off the screen; the less it moves, the better.
void DungeonTile::PlaceRoomTooltip() {
    // For each panel that is overlapped at all, and again for each cell's area of it that is hidden; the same
    // for the part of it off the screen.
    constexpr float OverAnotherPanel = 1000.0f;
    constexpr float Below = 0.001f;
    constexpr float Beside = 0.002f;
    constexpr float Moved = 0.003f;
    constexpr float ForEachCellMoved = 0.001f;

    if (!tooltip || !tooltip->IsShowing() || tooltip->Self().Parent() == nullptr) {
        return;
    }
    engine::Node& shown = tooltip->Self();
    const float above = shown.Parent()->LocalPosition().y;
    const engine::Rect cell = CellOnScreen(*this);
    const float cellArea = std::max(cell.Width() * cell.Height(), 1.0f);

    std::vector<engine::Rect> panels;
    auto* figure = monster ? dynamic_cast<DungeonMonster*>(monster->View()) : nullptr;
    if (engine::Node* details = figure != nullptr ? figure->DetailsPanel() : nullptr) {
        panels.push_back(PageOnScreen(*details));
    }
    if (parts->traitTooltips->ChildCount() > 0) {
        panels.push_back(engine::ScreenRectOf(*parts->traitTooltips));
    }
    for (engine::Node* page : ShownPages()) {
        panels.push_back(PageOnScreen(*page));
    }
    const HoverClear keepClear = HoverKeepClear();

    // Measured at its full size, which it grows to as it shows.
    const engine::Vec3 growing = shown.LocalScale();
    shown.SetLocalScale(engine::Vec3(1.0f));
    // Beside the cell it stands level with the cell's middle, as far out as clears the cell.
    shown.SetLocalPosition(engine::Vec3(0.0f, -above, 0.0f));
    const float pixelsPerUnit = glm::length(engine::LocalToScreen(*shown.Parent()).xAxis);
    const float out =
        pixelsPerUnit > 0.0f
            ? (cell.Width() + tooltip->OnScreen().Width()) * 0.5f / pixelsPerUnit + Gap / pixelsPerUnit
            : 0.0f;
    // Above or below, it may also stand beyond the cell's other panels.
    shown.SetLocalPosition(engine::Vec3{});
    const engine::Rect overTheCell = tooltip->OnScreen();
    shown.SetLocalPosition(engine::Vec3(0.0f, -2.0f * above, 0.0f));
    const engine::Rect underTheCell = tooltip->OnScreen();
    float overThePanels = 0.0f;
    float underThePanels = -2.0f * above;
    for (const engine::Rect& panel : panels) {
        if (SharedArea(overTheCell, panel) > 0.0f && pixelsPerUnit > 0.0f) {
            overThePanels = std::max(overThePanels, (panel.max.y + Gap - overTheCell.min.y) / pixelsPerUnit);
        }
        if (SharedArea(underTheCell, panel) > 0.0f && pixelsPerUnit > 0.0f) {
            underThePanels = std::min(
                underThePanels, -2.0f * above - (underTheCell.max.y + Gap - panel.min.y) / pixelsPerUnit);
        }
    }
    // Each place, and what it costs over the first for the same cover.
    std::vector<std::pair<engine::Vec2, float>> places{
        {{0.0f, 0.0f}, 0.0f},     {{0.0f, -2.0f * above}, Below},  {{out, -above}, Beside},
        {{-out, -above}, Beside}, {{0.0f, overThePanels}, Beside}, {{0.0f, underThePanels}, Beside}};

    const engine::Rect screen{{0.0f, 0.0f}, engine::ScreenSize()};
    const auto weigh = [&](engine::Vec2 place, Reach* reach) {
        shown.SetLocalPosition(engine::Vec3(place, 0.0f));
        const engine::Rect box = tooltip->OnScreen();
        float hides = 0.0f;
        for (const engine::Rect& panel : panels) {
            const float over = SharedArea(box, panel) / cellArea;
            if (over > 0.0f) {
                hides += OverAnotherPanel * (1.0f + over);
                if (reach != nullptr) {
                    reach->Past(box, panel);
                }
            }
        }
        const float outside = (box.Width() * box.Height() - SharedArea(box, screen)) / cellArea;
        hides += outside > 0.001f ? OverAnotherPanel * (1.0f + outside) : 0.0f;
        return hides + CoverOf(box, keepClear, cellArea, reach).hides;
    };
    const std::size_t firstPlaces = places.size();
    const float cellUnits = pixelsPerUnit > 0.0f ? std::max(cell.Height() / pixelsPerUnit, 0.001f) : 1.0f;
    const auto moveOn = [&](std::size_t at, bool aside) {
        Reach reach;
        weigh(places[at].first, &reach);
        std::vector<engine::Vec2> moves;
        for (const std::optional<float> rise : {reach.up, reach.down}) {
            if (rise) {
                moves.emplace_back(0.0f, *rise / pixelsPerUnit);
            }
        }
        for (const std::optional<float> way : {reach.right, reach.left}) {
            if (way && aside) {
                moves.emplace_back(*way / pixelsPerUnit, 0.0f);
            }
        }
        for (const engine::Vec2 move : moves) {
            const float cells = (std::abs(move.x) + std::abs(move.y)) / cellUnits;
            const float cost = std::max(places[at].second, Moved) + ForEachCellMoved * cells;
            places.push_back({places[at].first + move, cost});
        }
    };
    for (std::size_t at = 0; at < firstPlaces && pixelsPerUnit > 0.0f; ++at) {
        moveOn(at, false);
    }
    for (std::size_t at = firstPlaces, count = places.size(); at < count; ++at) {
        moveOn(at, true);
    }

    std::optional<float> least;
    engine::Vec2 best{};
    for (const auto& [place, later] : places) {
        const float hides = later + weigh(place, nullptr);
        if (!least || hides < *least) {
            least = hides;
            best = place;
        }
    }
    shown.SetLocalPosition(engine::Vec3(best, 0.0f));
    shown.SetLocalScale(growing);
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
/// its right, and both raised or lowered together where they would lie over the screen's own panels, or the
/// tooltips alone. Of those ways, the one that hides the least is taken, measured where the panels come to
/// rest on the screen.
///
/// Nothing is worse than tooltips over the details they explain; then come the hero, what he says, and the
/// screen's panels, and then the room above the hero, where he would speak. Before any of that, the details
/// open away from the hero and the tooltips beyond them, or, with the hero in the cell's column, on the other
/// side. Each panel is weighed by the plate that is drawn, not the box that holds it.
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

    // Between ways that hide as little, the earlier side is taken, and then the smaller rise.
    constexpr float ForEachSideAfterTheFirst = 0.01f;
    constexpr float ForEachCellOfRise = 0.005f;

    // A page is turned to the other side of the cell, or set beside it, only where that hides less than any
    // way that leaves it.
    constexpr float ForTurningThePages = 0.05f;
    constexpr float ForSettingThePagesBeside = 0.06f;

    const HoverClear keepClear = HoverKeepClear();
    const float cellHeight = std::max(CellOnScreen(*this).Height(), 1.0f);
    std::vector<float> lateness;
    for (std::size_t at = 0; at < ways.size(); ++at) {
        lateness.push_back(ForEachSideAfterTheFirst * static_cast<float>(at));
    }
    if (!ShownPages().empty()) {
        for (std::size_t at = 0, count = ways.size(); at < count; ++at) {
            ways.push_back({ways[at].detailsLeft, ways[at].tooltipsLeft, 0.0f, true});
            lateness.push_back(lateness[at] + ForTurningThePages);
            for (const int beside : {-1, 1}) {
                ways.push_back({ways[at].detailsLeft, ways[at].tooltipsLeft, 0.0f, false, beside});
                lateness.push_back(lateness[at] + ForSettingThePagesBeside);
            }
        }
    }
    // From where a rise or a sink leaves them, they may rise or sink once more past what they still cover.
    for (std::size_t from = 0, to = ways.size(), round = 0; round < 2; from = to, to = ways.size(), ++round) {
        for (std::size_t at = from; at < to; ++at) {
            for (const float rise : PlaceHoverPanels(ways[at], keepClear).rises) {
                HoverSides risen = ways[at];
                risen.rise = rise;
                ways.push_back(risen);
                lateness.push_back(lateness[at] +
                                   ForEachCellOfRise * std::abs(rise - ways[at].rise) / cellHeight);
            }
        }
    }

    // The tooltips may also rise or sink on their own past what they still cover, as the hand low on the
    // screen or the count of cards to play beside it.
    for (std::size_t at = 0, count = ways.size(); at < count; ++at) {
        for (const float rise : PlaceHoverPanels(ways[at], keepClear).tooltipsRises) {
            HoverSides risen = ways[at];
            risen.tooltipsRise = rise;
            ways.push_back(risen);
            lateness.push_back(lateness[at] + ForEachCellOfRise * std::abs(rise) / cellHeight);
        }
    }

    std::optional<float> least;
    std::size_t bestAt = 0;
    for (std::size_t at = 0; at < ways.size(); ++at) {
        const float hides = PlaceHoverPanels(ways[at], keepClear).hides + lateness[at];
        if (!least || hides < *least) {
            least = hides;
            bestAt = at;
        }
    }
    PlaceHoverPanels(ways[bestAt], keepClear);
}

/// What the cell's hover panels keep clear of, on the screen: the screen's own panels, the hero's figure and
/// the room above it, where he speaks, what the figures of other cells are saying, the signs that tell of
/// something new in another room, and the level badges of the figures there.
DungeonTile::HoverClear DungeonTile::HoverKeepClear() const {
    HoverClear clear;
    if (!dungeon) {
        return clear;
    }
    clear.panels = dungeon->ScreenPanels();
    clear.opened = dungeon->PanelsOpenedBeside();
    const IMapRun* run = dungeon->DM();
    const Hero* hero = run != nullptr ? run->RunHero() : nullptr;
    const DungeonTile* heroCell = hero != nullptr ? hero->CurrentTile() : nullptr;
    if (heroCell != nullptr && heroCell != this) {
        // His figure and his bubble stand within the middle of the cell's width.
        constexpr float FigureWidth = 0.8f;
        const engine::Rect cell = CellOnScreen(*heroCell);
        const float inset = cell.Width() * (1.0f - FigureWidth) * 0.5f;
        clear.panels.push_back({cell.min + engine::Vec2(inset, 0.0f), cell.max - engine::Vec2(inset, 0.0f)});
        clear.whereTheHeroSpeaks.push_back({engine::Vec2(cell.min.x + inset, cell.max.y),
                                            engine::Vec2(cell.max.x - inset, cell.max.y + cell.Height())});
    }
    for (const DungeonTile* other : dungeon->AllTiles()) {
        if (other != this && other->parts->newsign->IsActive()) {
            clear.panels.push_back(engine::ScreenRectOf(*other->parts->newsign));
        }
    }
    const std::vector<engine::Rect> said = OthersSpeaking();
    clear.panels.insert(clear.panels.end(), said.begin(), said.end());

    for (engine::Label* level : dungeon->Self().GetAllInChildren<engine::Label>()) {
        const engine::Node& node = level->Self();
        const engine::Node* badge = node.Parent();
        if (node.IsActive() && node.Name() == "level" && badge != nullptr && badge->Name() == "badge" &&
            !node.IsWithin(&Self())) {
            clear.badges.push_back(engine::ScreenRectOf(node));
        }
    }
    return clear;
}

/// The balloons of the figures on other cells that are speaking, on the screen.
std::vector<engine::Rect> DungeonTile::OthersSpeaking() const {
    std::vector<engine::Rect> said;
    if (!dungeon) {
        return said;
    }
    for (engine::Label* words : dungeon->Self().GetAllInChildren<engine::Label>()) {
        const engine::Node* balloon = words->Self().Parent();
        if (balloon != nullptr && balloon->Name() == "balloon" && words->Self().IsActive() &&
            !balloon->IsWithin(&Self())) {
            said.push_back(engine::ScreenRectOf(*balloon));
        }
    }
    return said;
}

/// Puts the panels that way, where they come to rest, and tells how much they would hide there, and by how
/// much they could rise or sink to clear what they lie over.
DungeonTile::HoverPlace DungeonTile::PlaceHoverPanels(HoverSides sides, const HoverClear& clear) {
    // For each panel that is overlapped at all, and again for each cell's area of it that is hidden.
    constexpr float OverTheDetails = 1000.0f;
    constexpr float OverAPage = 20.0f;

    auto* figure = monster ? dynamic_cast<DungeonMonster*>(monster->View()) : nullptr;
    engine::Node* details = figure != nullptr ? figure->DetailsPanel() : nullptr;
    std::optional<engine::Rect> panel;
    if (details != nullptr) {
        figure->SetDetailsSide(sides.detailsLeft, sides.rise);
        details->SetLocalPosition(engine::Vec3{});
        if (auto* onScreen = details->Get<ForceOnScreen>(); onScreen != nullptr && onScreen->IsEnabled()) {
            onScreen->Settle();
        }
        panel = PageOnScreen(*details);
    }

    engine::Node& column = *parts->traitTooltips;
    engine::Node& side = *column.Parent();
    const engine::Vec3 at = side.LocalPosition();
    if (!tooltipsHeight) {
        tooltipsHeight = at.y;
    }
    const float pixelsPerUnit = glm::length(engine::LocalToScreen(*side.Parent()).xAxis);
    const float perPixel = pixelsPerUnit > 0.0f ? 1.0f / pixelsPerUnit : 0.0f;
    side.SetLocalPosition(engine::Vec3(std::abs(at.x) * (sides.tooltipsLeft ? -1.0f : 1.0f),
                                       *tooltipsHeight + (sides.rise + sides.tooltipsRise) * perPixel, at.z));
    column.SetLocalPosition(engine::Vec3{});
    engine::RebuildLayout(column);
    if (panel && sides.tooltipsLeft == sides.detailsLeft) {
        const engine::Rect tooltips = engine::ScreenRectOf(column);
        const float overlap =
            sides.tooltipsLeft ? tooltips.max.x + Gap - panel->min.x : panel->max.x + Gap - tooltips.min.x;
        if (overlap > 0.0f) {
            const float away = sides.tooltipsLeft ? -1.0f : 1.0f;
            side.SetLocalPosition(side.LocalPosition() + engine::Vec3(away * overlap * perPixel, 0.0f, 0.0f));
        }
    }
    // How far the tooltips were pushed back onto the screen, which a rise of theirs starts from.
    float pushedOn = 0.0f;
    if (auto* onScreen = column.Get<ForceOnScreen>()) {
        const float unpushed = engine::ScreenRectOf(column).min.y;
        onScreen->Settle();
        pushedOn = engine::ScreenRectOf(column).min.y - unpushed;
    }

    std::vector<engine::Rect> shown;
    if (panel) {
        shown.push_back(*panel);
    }
    if (column.ChildCount() > 0) {
        shown.push_back(engine::ScreenRectOf(column));
    }
    // The pages stay above or below the cell as the others rise or sink, so only they tell how far.
    const std::size_t rising = shown.size();
    for (engine::Node* page : ShownPages()) {
        engine::Node& holder = *page->Parent();
        std::optional<engine::Vec2>& home =
            spawnTooltip && page == &spawnTooltip->Self() ? spawnPanelPlace : fountainPagePlace;
        const engine::Vec3 from = holder.LocalPosition();
        if (!home) {
            home = engine::Vec2(from);
        }
        holder.SetLocalPosition(engine::Vec3(*home, from.z));
        page->SetLocalPosition(engine::Vec3{});
        const engine::Affine toScreen = engine::LocalToScreen(*holder.Parent());
        const engine::Vec2 pixels{glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)};
        const engine::Rect cell = CellOnScreen(*this);
        const engine::Rect plate = PageOnScreen(*page);
        std::optional<engine::Vec2> shift;
        if (sides.pagesTurned) {
            // Mirrored in the cell's middle, as far below it as the template holds it above, or the other
            // way.
            shift = engine::Vec2(0.0f, 2.0f * (cell.Centre().y - plate.Centre().y));
            // Slid aside the shorter way past what it would lie over there, by no more than a cell.
            Reach aside;
            CoverOf({plate.min + *shift, plate.max + *shift}, clear, 1.0f, &aside, Badges::Pass);
            if (aside.right && aside.left) {
                const float slide = *aside.right < -*aside.left ? *aside.right : *aside.left;
                shift->x += std::abs(slide) <= cell.Width() ? slide : 0.0f;
            }
        } else if (sides.pagesBeside != 0) {
            // Level with the cell's middle, as far out as clears the cell.
            const float out = (cell.Width() + plate.Width()) * 0.5f + Gap;
            shift = cell.Centre() - plate.Centre() +
                    engine::Vec2(static_cast<float>(sides.pagesBeside) * out, 0.0f);
            // Raised above the screen's panels that it would lie over there, as the hand below the cell.
            Reach lift;
            const engine::Rect moved{plate.min + *shift, plate.max + *shift};
            CoverOf(moved, clear, 1.0f, &lift, Badges::Pass);
            shift->y += lift.up.value_or(0.0f);
        }
        if (shift && pixels.x > 0.0f && pixels.y > 0.0f) {
            holder.SetLocalPosition(engine::Vec3(*home + *shift / pixels, from.z));
        }
        if (auto* onScreen = page->Get<ForceOnScreen>(); onScreen != nullptr && onScreen->IsEnabled()) {
            onScreen->Settle();
        }
        shown.push_back(PageOnScreen(*page));
    }
    const float cellArea = std::max(CellOnScreen(*this).Width() * CellOnScreen(*this).Height(), 1.0f);
    const auto hidden = [&](const engine::Rect& a, const engine::Rect& b) {
        return SharedArea(a, b) / cellArea;
    };

    HoverPlace place;
    std::optional<float> up;
    std::optional<float> down;
    for (std::size_t one = 0; one < shown.size(); ++one) {
        for (std::size_t other = one + 1; other < shown.size(); ++other) {
            if (hidden(shown[one], shown[other]) > 0.0f) {
                // The details or their tooltips over a page hide it as much as the tooltips would hide the
                // details; a page over another weighs as much as the screen's own panels.
                const float weight = one < rising ? OverTheDetails : OverAPage;
                place.hides += weight * (1.0f + hidden(shown[one], shown[other]));
                if (one < rising && other >= rising) {
                    up = std::max(up.value_or(0.0f), shown[other].max.y + Gap - shown[one].min.y);
                    down = std::min(down.value_or(0.0f), shown[other].min.y - Gap - shown[one].max.y);
                }
            }
        }
    }
    Reach reach{up, down};
    for (std::size_t at = 0; at < shown.size(); ++at) {
        const Cover cover = CoverOf(shown[at], clear, cellArea, at < rising ? &reach : nullptr);
        // A page is moved only to clear what it covers, never onto the screen's own panels.
        const bool moved = at >= rising && (sides.pagesTurned || sides.pagesBeside != 0);
        place.hides +=
            cover.hides + (moved ? OverTheDetails * static_cast<float>(cover.panelsOverlapped) : 0.0f);
    }
    for (const std::optional<float> rise : {reach.up, reach.down}) {
        if (rise) {
            place.rises.push_back(sides.rise + *rise);
        }
    }
    // The tooltips can clear the screen's panels and the hero on their own, on the other side of the cell or
    // beyond the details, where the details would rise onto a page or a badge; not a badge themselves, which
    // is not worth parting them from the cell or the details.
    if (panel && column.ChildCount() > 0) {
        Reach alone;
        CoverOf(shown[1], clear, cellArea, &alone, Badges::Pass);
        for (const std::optional<float> rise : {alone.up, alone.down}) {
            if (rise) {
                place.tooltipsRises.push_back(sides.tooltipsRise + pushedOn + *rise);
            }
        }
    }
    return place;
}

/// The fountain's page and the spawner's panel of the cell that are showing.
std::vector<engine::Node*> DungeonTile::ShownPages() {
    std::vector<engine::Node*> pages;
    for (ItemDetails* page : {fountain ? fountain->Page() : nullptr, spawnTooltip.Get()}) {
        if (page != nullptr && page->IsShowing() && page->Self().IsActive() &&
            page->Self().Parent() != nullptr) {
            pages.push_back(&page->Self());
        }
    }
    return pages;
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
