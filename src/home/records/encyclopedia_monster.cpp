/*
 * Switches one slot of the book between its portrait and its blank, and passes a selection back to
 * the book. The slot is reused from page to page, and SetDiscovered has to run before OnSelect,
 * which follows the book and monster stored there.
 */
#include "home/records/encyclopedia_monster.h"

#include "app/atlas_cache.h"
#include "app/widgets/ui_selectable.h"
#include "content/locale/locale_manager.h"
#include "content/records/monster_data.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "home/records/encyclopedia.h"

namespace ostrel {

static const engine::Registration<EncyclopediaMonster> registration;

void EncyclopediaMonster::Describe(engine::Schema<EncyclopediaMonster>& schema) {
    schema.Required("discovered", &EncyclopediaMonster::discovered);
    schema.Required("undiscovered", &EncyclopediaMonster::undiscovered);
    schema.Required("labelText", &EncyclopediaMonster::labelText);
    schema.Required("monsterSprite", &EncyclopediaMonster::monsterSprite);
    schema.Field("bossTokenSize", &EncyclopediaMonster::bossTokenSize);
    schema.Operation("OnSelect", &EncyclopediaMonster::OnSelect);
}

void EncyclopediaMonster::SetDiscovered(std::shared_ptr<const MonsterData> monster, Encyclopedia& book) {
    constexpr int BossDread = 4;

    // Stored before WriteName runs, since that reads the name from monsterData.
    monsterData = std::move(monster);
    encyclopedia = &book;
    discovered->SetActive(true);
    undiscovered->SetActive(false);

    WriteName();
    monsterSprite->SetSprite(
        AtlasCache::getAtlasSprite("monstersLargeColour", monsterData->GetSpriteNameColour().value_or("")));
    // Sets the scale for ordinary monsters as well, or a slot that last held a boss would stay
    // enlarged.
    monsterSprite->Self().SetLocalScale(monsterData->dread == BossDread ? bossTokenSize : engine::Vec3(1.0f));
}

// Only swaps the two nodes: monsterData keeps the last monster, so Monster() does not tell whether
// the slot is face up.
void EncyclopediaMonster::SetUndiscovered() {
    discovered->SetActive(false);
    undiscovered->SetActive(true);
}

// Lives on the discovered node, so it can be fetched while that node is switched off.
UISelectable& EncyclopediaMonster::Focusable() const {
    return *discovered->Get<UISelectable>();
}

void EncyclopediaMonster::OnCreated() {
    LocaleManager::OnLocaleChanged.Add(this, &EncyclopediaMonster::WriteName);
}

void EncyclopediaMonster::OnSelect() {
    encyclopedia->ShowMonsterDetails(monsterData);
}

void EncyclopediaMonster::WriteName() {
    // A change of locale can arrive before the slot has had a monster.
    if (monsterData) {
        labelText->SetText(monsterData->GetName());
    }
}

} // namespace ostrel
