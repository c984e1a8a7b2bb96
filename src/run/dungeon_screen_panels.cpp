#include "app/game_manager.h"
#include "engine/render/screen_space.h"
#include "engine/ui/button.h"
#include "interaction/input/prompt.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "presentation/battle/favour.h"
#include "run/dungeon_state_manager.h"
#include "run/hand_bar.h"
#include "run/objectives/gold_values.h"
#include "run/objectives/objective_column.h"
#include "run/sheet/character_sheet.h"

namespace ostrel {

namespace {

void AddShown(std::vector<engine::Rect>& rects, const engine::Node* node) {
    if (node != nullptr && node->IsActive()) {
        rects.push_back(engine::ScreenRectOf(*node));
    }
}

} // namespace

std::vector<engine::Rect> DungeonStateManager::ScreenPanels() const {
    std::vector<engine::Rect> rects;
    if (handBar) {
        if (handBar->hand) {
            for (const engine::Node* card : handBar->hand->Children()) {
                AddShown(rects, card);
            }
        }
        AddShown(rects, handBar->Self().Find("slip"));
        if (handBar->endturn_btn) {
            AddShown(rects, &handBar->endturn_btn->Self());
        }
    }
    if (objectives) {
        // A goal's plate slides in and out of its place in the column, which it fills at rest: that place is
        // kept clear, for a plate that is away or on its way comes back to it.
        for (const engine::Node* goal : objectives->Self().Children()) {
            AddShown(rects, goal);
        }
        // And the gold's breakdown, while the pointer rests on it.
        if (const GoldValues* gold = objectives->Gold(); gold != nullptr && gold->tooltip) {
            AddShown(rects, gold->tooltip.Get());
        }
    }
    if (charsheet) {
        AddShown(rects, charsheet->Self().Find("sheet_toggle"));
        // And the whole of it, unrolled: the map stays in play beside it, and what a room's panels would hide
        // there is read with them.
        if (charsheet->Showing()) {
            AddShown(rects, charsheet->Self().Find("paper"));
        }
    }
    // The tutorial's hint, once it has slid out to its place.
    if (const Prompt* hint = GameManager::instance ? GameManager::instance->labelPrompt.Get() : nullptr;
        hint != nullptr && hint->IsShowing()) {
        AddShown(rects, &hint->Self());
    }
    // And the lesson's bubbles, whose words are to be read while the player looks around the map. One that
    // has given way to a page the player opened is out of sight, and takes no room.
    if (canvas) {
        for (const TutorialPrompt* bubble : canvas->GetAllInChildren<TutorialPrompt>()) {
            if (bubble->Self().IsActive() && (bubble->IsShown() || bubble->IsGrowing())) {
                AddShown(rects, &bubble->Panel());
            }
        }
    }
    return rects;
}

// The favour stone's options, while they are open or on their way to or from it: the map stays in play above
// and beside them, and a room's details that were showing when they opened move off their words.
std::vector<engine::Rect> DungeonStateManager::PanelsOpenedBeside() const {
    std::vector<engine::Rect> rects;
    if (const engine::Node* menu = favour ? favour->Self().Find("menu") : nullptr;
        menu != nullptr && menu->IsActive()) {
        for (const FavourEntry* option : favour->Slots()) {
            if (option != nullptr) {
                AddShown(rects, &option->Self());
            }
        }
    }
    return rects;
}

} // namespace ostrel
