#include "map/views/dungeon_monster.h"

#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "content/monster.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/views/item_details.h"
#include "presentation/figures/speech_bubble.h"

namespace ostrel {

namespace {

// A boss stands on a larger spot, so its panel comes out the same size.
constexpr float DetailsScale = 2.5f;
constexpr float BossDetailsScale = 1.5f;

constexpr float HeartGap = 0.225f;
constexpr float HeartTurn = 5.0f;
constexpr float HeartScale = 0.4f;
constexpr float HeartSeconds = 0.15f;

} // namespace

static const engine::Registration<DungeonMonster> registration;

void DungeonMonster::Describe(engine::Schema<DungeonMonster>& schema) {
    schema.Base<MapFigure>();
    schema.Required("bubbleText", &DungeonMonster::bubbleText);
    schema.Required("detailsPos", &DungeonMonster::detailsPos);
    schema.AwaitedOperation("BarkComplete", &DungeonMonster::BarkComplete);
    schema.AwaitedOperation("FinishedTearing", &DungeonMonster::FinishedTearing);
}

void DungeonMonster::SetMonster(std::shared_ptr<Monster> monster) {
    data = std::move(monster);
    data->SetView(this);

    const MonsterData& kind = *data->monsterData();
    if (auto art =
            AtlasCache::getAtlasSprite("monstersLargeColour", kind.GetSpriteNameColour().value_or(""))) {
        SetPicture(std::move(art));
    }
    SetLevel(std::to_string(kind.dread));
}

void DungeonMonster::destroy() {
    data = nullptr;
    Self().Destroy();
}

void DungeonMonster::TearUpAndDestroy(std::shared_ptr<Monster> monster) {
    data = std::move(monster);
    HideDetails();
    TearUp();
    SoundManager::TriggerSFXEvent(SFXEventBattle::DeathTear);
}

void DungeonMonster::FinishedTearing() {
    if (const std::shared_ptr<Monster> torn = data) {
        torn->Destroy();
    }
}

DungeonTile* DungeonMonster::CurrentTile() const {
    return data ? data->CurrentTile() : nullptr;
}

void DungeonMonster::MoveToTile(DungeonTile& tile, float time) {
    if (const PrefabCache::Prefab panel = PrefabCache::getPrefab("ItemDetails"); panel && !detailsTooltip) {
        detailsTooltip = panel->Instantiate<ItemDetails>(detailsPos->Child(0));
        RefreshItemDetails();
    }

    Self().SetParent(tile.MonsterPosition(data->IsBoss()));
    detailsPos->SetLocalScale(data->IsBoss() ? BossDetailsScale : DetailsScale);
    center_coro.Stop();
    Self().Tween().Stop();

    moving = time != 0.0f;
    if (!moving) {
        Self().ResetLocalPose();
        return;
    }

    center_coro = After(0.0f, [this, time] {
        Self().Tween().Scale(1.0f, time / AnimationSpeed());
        Self().Tween().Move({}, time / AnimationSpeed(),
                            {.onComplete = {this, &DungeonMonster::MoveComplete}});
    });
}

void DungeonMonster::MoveComplete() {
    moving = false;
    moveCallback.TakeAndFire();
}

engine::Sequence DungeonMonster::DealHearts(int hp, bool fill) {
    const PrefabCache::Prefab prefab = PrefabCache::getPrefab("WorldHeart");
    const auto count = static_cast<float>(hp);

    for (int index = 0; prefab && index < hp && CurrentTile() != nullptr; ++index) {
        const auto place = static_cast<float>(index);
        engine::Node* heart = prefab->Instantiate(&CurrentTile()->Self());
        heart->SetLocalPosition(engine::Vec3(HeartGap * (place - (count - 1.0f) * 0.5f), 0.0f, 0.0f));
        heart->SetLocalRotation(HeartTurn * (count * 0.5f - place));
        heart->SetLocalScale(HeartScale);
        heart->GetInChildren<engine::Animator>()->SetBool(fill ? "fill" : "empty", true);

        co_await engine::Seconds(HeartSeconds);
    }
}

void DungeonMonster::ShowDetails() {
    // The monster's hearts and traits change with its surroundings.
    RefreshItemDetails();
    if (detailsTooltip) {
        detailsTooltip->Show();
    }
}

const engine::Node* DungeonMonster::DetailsPanel() const {
    return detailsTooltip ? &detailsTooltip->Self() : nullptr;
}

engine::Node* DungeonMonster::DetailsPanel() {
    return detailsTooltip ? &detailsTooltip->Self() : nullptr;
}

void DungeonMonster::SetDetailsSide(bool onTheLeft, float rise) {
    if (engine::Node* side = detailsPos->Child(0)) {
        const engine::Vec3 at = side->LocalPosition();
        if (!detailsHeight) {
            detailsHeight = at.y;
        }
        const float pixelsPerUnit = glm::length(engine::LocalToScreen(*detailsPos).yAxis);
        const float y = *detailsHeight + (pixelsPerUnit > 0.0f ? rise / pixelsPerUnit : 0.0f);
        side->SetLocalPosition(engine::Vec3(std::abs(at.x) * (onTheLeft ? -1.0f : 1.0f), y, at.z));
    }
}

void DungeonMonster::HideDetails() {
    if (detailsTooltip) {
        detailsTooltip->Hide();
    }
}

void DungeonMonster::RefreshItemDetails() {
    if (detailsTooltip && data) {
        detailsTooltip->SetMonster(data);
    }
}

void DungeonMonster::Focus() {
    if (DungeonTile* tile = CurrentTile()) {
        tile->Dungeon()->focusCallback.Add(this, [this] { focusCallback.TakeAndFire(); });
        tile->FocusOn(1.0f, true);
    }
}

void DungeonMonster::Unfocus() {
    barkCallback.Clear();

    const DungeonTile* tile = CurrentTile();
    if (DungeonTile* heroTile = tile != nullptr ? tile->Dungeon()->PlayerTile() : nullptr) {
        heroTile->FocusOn(1.0f, true);
    }
}

void DungeonMonster::Say(const std::string& text, Expression /*expression*/) {
    bubble_hide_failsafe_coro.Stop();
    OpenBubble(*animator, *bubbleText, text);
    bubble_hide_coro = After(ReadingSeconds(text), {this, &DungeonMonster::hideBubble});
    barking = true;

    SoundManager::TriggerSFXEvent(data ? data->monsterData()->bossSound : SFXEventVoices::Demon);
}

void DungeonMonster::ForceHideBubble() {
    bubble_hide_coro.Stop();
    hideBubble();
}

void DungeonMonster::hideBubble() {
    barking = false;
    CloseBubble(*animator);

    // A bubble that never got to open has no closing to report.
    bubble_hide_failsafe_coro.Stop();
    if (barkCallback.IsArmed()) {
        bubble_hide_failsafe_coro = After(BubbleFailsafeSeconds, {this, &DungeonMonster::BarkComplete});
    }
}

void DungeonMonster::BarkComplete() {
    bubble_hide_failsafe_coro.Stop();
    barkCallback.Fire();
}

} // namespace ostrel
