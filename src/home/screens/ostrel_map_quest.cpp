/*
 * Fills one row of the quest list and passes its button presses to the active home screen.
 * SetQuest leaves the enter button at scale zero, so ScaleButton has to follow it for the button
 * to be seen.
 */
#include "home/screens/ostrel_map_quest.h"

#include "app/qorv_util.h"
#include "content/locale/texts.h"
#include "content/quests/quest_data.h"
#include "devtools/debug_manager.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "home/screens/ostrel_state_manager.h"

namespace ostrel {

static const engine::Registration<OstrelMapQuest> registration;

void OstrelMapQuest::Describe(engine::Schema<OstrelMapQuest>& schema) {
    schema.Required("questNum", &OstrelMapQuest::questNum);
    schema.Required("questName", &OstrelMapQuest::questName);
    schema.Required("questDescription", &OstrelMapQuest::questDescription);
    schema.Required("enterBtn", &OstrelMapQuest::enterBtn);
    schema.Required("debugBtn", &OstrelMapQuest::debugBtn);
    schema.Required("successLabel", &OstrelMapQuest::successLabel);
    schema.Field("rematch", &OstrelMapQuest::rematch);
    schema.Field("openHeight", &OstrelMapQuest::openHeight);
    schema.Operation("EnterDungeon", &OstrelMapQuest::EnterDungeon);
    schema.Operation("DebugComplete", &OstrelMapQuest::DebugComplete);
}

void OstrelMapQuest::SetQuest(const QuestData& quest, int i, bool complete, bool current) {
    // The index counts from 0 and the player's numbering from 1.
    questNum->SetText(UIText("map_quest_num", {std::to_string(i + 1)}));
    questName->SetText(quest.questName.Text());
    questDescription->SetText(quest.questDescription.Text());

    successLabel->SetActive(complete);
    questDescription->Self().SetActive(current);
    enterBtn->SetActive(current);
    enterBtn->SetLocalScale(0.0f);
    // The height is only ever raised here, never put back, so a row is expected to be newly made,
    // as it is in ShowQuests.
    if (current) {
        Self().SetHeight(openHeight);
    }

    const DebugManager* panel = GameManager::instance->Debug();
    // Needs the current quest and cheats switched on. A debug panel that exists but is hidden also
    // hides the button; having no panel does not.
    debugBtn->SetActive(current && QorvUtil::CheatsEnabled() && (panel == nullptr || panel->IsVisible()));
}

void OstrelMapQuest::ScaleButton() {
    constexpr float Seconds = 0.5f;
    // OutBack goes a little past full size before settling.
    enterBtn->Tween().Scale(1.0f, Seconds, {.ease = engine::Ease::OutBack});
}

void OstrelMapQuest::EnterDungeon() {
    // Without an active home screen the press is ignored.
    if (OstrelStateManager* screen = GameManager::instance->ActiveOstrel()) {
        screen->EnterDungeon(rematch);
    }
}

void OstrelMapQuest::DebugComplete() {
    if (OstrelStateManager* screen = GameManager::instance->ActiveOstrel()) {
        screen->DebugCompleteQuest();
    }
}

} // namespace ostrel
