/*
 * Fills one slip with the text and picture of an objective or of the turn timer, and moves it by
 * setting animator parameters. SetObjective or SetTimer has to come first, as the matching update
 * call does nothing without it. Complete only starts the exit; completeCallback fires later, when
 * RemoveComplete is called by its name in the schema. The slip's size is worked out afresh in
 * every late update, so changing the text needs no further call.
 */
#include "run/objectives/objective_label.h"

#include "app/atlas_cache.h"
#include "content/quests/quest_data.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "interaction/audio/sound_manager.h"

namespace ostrel {

namespace {

constexpr float ShowSpeed = 3.0f;
constexpr float LeaveSpeed = 5.0f;
constexpr float WidestText = 600.0f;

/// Keeps rounding from wrapping a text that only just fits.
constexpr float SpareWidth = 4.0f;

// Of several target monsters only the first is pictured. Null means that the emblem is used.
const MonsterData* PicturedMonster(const QuestData& quest, const ObjectiveData& data) {
    if (data.type == ObjectiveData::Type::Defeat && !data.targetMonsters.empty()) {
        return data.targetMonsters.front().monster.get();
    }
    return data.type == ObjectiveData::Type::DefeatBoss ? quest.boss.get() : nullptr;
}

} // namespace

static const engine::Registration<ObjectiveLabel> registration;

void ObjectiveLabel::Describe(engine::Schema<ObjectiveLabel>& schema) {
    schema.Required("label", &ObjectiveLabel::label);
    schema.Required("animator", &ObjectiveLabel::animator);
    schema.Required("entitySprite", &ObjectiveLabel::entitySprite);
    schema.Required("emblem", &ObjectiveLabel::emblem);
    schema.Field("emblems", &ObjectiveLabel::emblems);
    schema.Field("timerEmblem", &ObjectiveLabel::timerEmblem);
    schema.Required("singleLine", &ObjectiveLabel::singleLine);
    schema.Required("doubleLine", &ObjectiveLabel::doubleLine);
    schema.Operation("CrossOff", &ObjectiveLabel::CrossOff);
    schema.AwaitedOperation("RemoveComplete", &ObjectiveLabel::RemoveComplete);
}

void ObjectiveLabel::SetObjective(const QuestData& quest, const ObjectiveData& data) {
    // Starts the count afresh, and must come before UpdateObjective, which reads it.
    progress.emplace(data);

    const MonsterData* monster = PicturedMonster(quest, data);
    const std::string picture = monster != nullptr ? monster->GetSpriteNameWhite().value_or("") : "";
    entitySprite->SetSprite(AtlasCache::getAtlasSprite("monstersLargeWhite", picture));

    // The choice rests on the sprite that was set, not on there being a monster, so a monster
    // without a picture also gets the emblem.
    const bool hasPicture = entitySprite->GetSprite() != nullptr;
    entitySprite->Self().SetActive(hasPicture);
    emblem->SetSprite(emblems[data.type]);
    emblem->Self().SetActive(!hasPicture);

    UpdateObjective();
}

void ObjectiveLabel::UpdateObjective() {
    // When no text applies, the label keeps the one it had.
    if (const auto text = progress ? progress->Text() : std::nullopt) {
        label->SetText(*text);
    }
}

void ObjectiveLabel::SetTimer(const TurnTimerAction& action) {
    // Only the address is kept, so the action must outlive this label.
    timerAction = &action;
    emblem->SetSprite(timerEmblem);
}

void ObjectiveLabel::UpdateTimer(int turnsRemaining) {
    if (timerAction == nullptr) {
        return;
    }

    const QuestValueGroup values{.turnsRemaining = turnsRemaining, .totalTurns = timerAction->turns};
    if (const auto text = timerAction->GetDescription(values)) {
        label->SetText(engine::ReplaceAll(*text, "{TURNS_LEFT}", std::to_string(turnsRemaining)));
    }
}

const std::string& ObjectiveLabel::Text() const {
    return label->Text();
}

void ObjectiveLabel::Complete() {
    // The timer has no progress, so for it this only plays the exit. For an objective, its
    // completion script runs before the animation is set going.
    if (progress) {
        progress->Complete();
    }

    animator->SetFloat("speed", LeaveSpeed);
    animator->SetBool("Success", true);
    animator->SetBool("remove", true);
    // Picks the node for one line or for several by how the text is wrapped at this moment.
    singleLine->SetActive(label->LineCount() == 1);
    doubleLine->SetActive(label->LineCount() > 1);
}

void ObjectiveLabel::Show() {
    animator->SetFloat("speed", ShowSpeed);
    animator->SetBool("onscreen", true);
}

void ObjectiveLabel::Hide() {
    animator->SetFloat("speed", LeaveSpeed);
    animator->SetBool("onscreen", false);
}

bool ObjectiveLabel::OnScreen() const {
    // Answers from the flag that Show and Hide set, so it is true from the call to Show, not from
    // the end of the movement.
    return animator->GetBool("onscreen");
}

void ObjectiveLabel::FitToText() {
    const engine::Vec2 margins = -label->Self().SizeDelta();

    // The limit applies to the text before the margins are added: with margins of 20, a text 199.3
    // wide gives 200 + 4 + 20 = 224, and one 700 wide gives 620. The width is set first, since the
    // height of a wrapped text depends on it.
    Self().SetWidth(std::min(std::ceil(label->PreferredWidth()) + SpareWidth, WidestText) + margins.x);
    Self().SetHeight(std::ceil(label->PreferredHeight()) + margins.y);
}

void ObjectiveLabel::CrossOff() {
    SoundManager::TriggerSFXEvent(SFXEventGeneral::NewRoomTileDraw);
}

} // namespace ostrel
