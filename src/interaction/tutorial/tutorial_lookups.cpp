/*
 * Finds what a tutorial step refers to by number, coordinates or name. The functions keep no state
 * and start afresh from the run, the layout or the home that they are given. They return plain
 * pointers that do not own what they point at, and null when nothing matches, so callers test the
 * result and look again later rather than keep it.
 */
#include "interaction/tutorial/tutorial_lookups.h"

#include "app/project_settings.h"
#include "app/widgets/fader.h"
#include "app/widgets/ui_selectable.h"
#include "battle/battle_card.h"
#include "battle/battle_entity.h"
#include "battle/battle_manager.h"
#include "battle/battle_trait.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "battle/views/battle_view.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/hero_views.h"
#include "content/locale/locale_manager.h"
#include "content/locale/text_tables.h"
#include "content/records/treasure_data.h"
#include "engine/core/strings.h"
#include "engine/render/canvas_group.h"
#include "engine/render/screen_space.h"
#include "engine/ui/button.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"
#include "home/screens/map_adventure_btn.h"
#include "home/screens/ostrel_map.h"
#include "home/screens/ostrel_map_quest.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/layout_tile.h"
#include "presentation/battle/battle_canvas.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/battle/mono_battle_entity.h"
#include "presentation/cards/mono_card.h"
#include "run/dungeon_state_manager.h"
#include "run/loot/loot_selection.h"
#include "run/loot/skip_loot_button.h"
#include "run/objectives/objective_column.h"

namespace ostrel {

BattleCanvas* BattleScreen(const TutorialRun& run) {
    BattleManager* battle = run.Battle();
    // A battle whose view is not a BattleCanvas counts as having no screen, and callers then go on
    // as they do outside a battle.
    return battle ? dynamic_cast<BattleCanvas*>(battle->View()) : nullptr;
}

Card* HomeCard(const TutorialRun& run, int index) {
    return run.Home() ? run.Home()->CardInHand(index) : nullptr;
}

BattleCard* BattleHandCard(const TutorialRun& run, int index) {
    BattleManager* battle = run.Battle();
    // std::ssize is signed, so a negative index compares as it stands. A hand of five takes 0 to
    // 4.
    if (battle == nullptr || !battle->hero || index < 0 || index >= std::ssize(battle->hero->cards.hand)) {
        return nullptr;
    }
    return battle->hero->cards.hand[index].get();
}

Card* DungeonCard(const TutorialRun& run, int index) {
    DungeonStateManager* dungeon = run.Dungeon();
    if (dungeon == nullptr) {
        return nullptr;
    }
    // While loot is on offer, index 0 is the first card of the offer. An index beyond the offer
    // gives null and does not fall back to the hand.
    if (dungeon->CurrentState() == DungeonState::Loot && dungeon->lootSelection) {
        const auto& cards = dungeon->lootSelection->Cards();
        return index >= 0 && index < std::ssize(cards) ? cards[index].get() : nullptr;
    }
    return dungeon->CardInHand(index);
}

DungeonTile* CellAt(const DungeonLayout* layout, engine::Vec2 coords) {
    // The casts cut toward zero: (2.9, 1.0) asks for tile (2, 1).
    return layout ? layout->getTileAt(static_cast<int>(coords.x), static_cast<int>(coords.y), false)
                  : nullptr;
}

DungeonTile* RoomNamed(const OstrelStateManager& home, std::string_view name) {
    for (const auto& cell : home.dungeonLayout->AllTiles()) {
        const LayoutTile* room = cell ? cell->Data() : nullptr;
        // The name must match exactly, case included, and the first room that has it wins.
        if (room && room->ostrelRoom && room->ostrelRoom->roomName.text == name) {
            return cell.Get();
        }
    }
    return nullptr;
}

} // namespace ostrel
