#include "app/prefab_cache.h"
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

/// Beside the cell on the side away from the hero, so that they never hide his figure: on the left unless he
/// is to the left, and then on the right. A monster's details take the same side when he is to the right, and
/// the tooltips then stand beyond them.
void DungeonTile::PlaceTraitTooltips() {
    constexpr float Gap = 12.0f;

    engine::Node& column = *parts->traitTooltips;
    engine::Node* side = column.Parent();
    const int heroSide = HeroSide();
    const bool heroOnTheLeft = heroSide < 0;
    const engine::Vec3 at = side->LocalPosition();
    side->SetLocalPosition(engine::Vec3(std::abs(at.x) * (heroOnTheLeft ? 1.0f : -1.0f), at.y, at.z));

    const auto* figure = monster ? dynamic_cast<const DungeonMonster*>(monster->View()) : nullptr;
    const engine::Node* details = figure != nullptr ? figure->DetailsPanel() : nullptr;
    if (heroSide == 0 || details == nullptr) {
        return;
    }
    engine::RebuildLayout(column);
    const engine::Rect panel = engine::ScreenRectOf(*details);
    const engine::Rect tooltips = engine::ScreenRectOf(column);
    const float overlap =
        heroOnTheLeft ? panel.max.x + Gap - tooltips.min.x : tooltips.max.x + Gap - panel.min.x;
    if (overlap > 0.0f && tooltips.Size().x > 0.0f) {
        const float away = heroOnTheLeft ? 1.0f : -1.0f;
        side->SetLocalPosition(
            side->LocalPosition() +
            engine::Vec3(away * overlap * column.Size().x / tooltips.Size().x, 0.0f, 0.0f));
    }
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
