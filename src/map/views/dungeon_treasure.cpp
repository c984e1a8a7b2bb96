/*
 * Shows one treasure as a map figure, with its picture, its level and an occasional sparkle.
 * `SetTreasure` has to come first, because `Name` reads the record it stores. A record may name a
 * prefab that replaces the flat picture once it has loaded.
 */
#include "map/views/dungeon_treasure.h"

#include "app/atlas_cache.h"
#include "app/prefab_cache.h"
#include "content/records/treasure_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace ostrel {

static const engine::Registration<DungeonTreasure> registration;

void DungeonTreasure::Describe(engine::Schema<DungeonTreasure>& schema) {
    schema.Base<MapFigure>();
    schema.Required("sparkle", &DungeonTreasure::sparkle);
    schema.Field("minSparkleDelay", &DungeonTreasure::minSparkleDelay);
    schema.Field("maxSparkleDelay", &DungeonTreasure::maxSparkleDelay);
    schema.AwaitedOperation("FinishedTearing", &DungeonTreasure::FinishedTearing);
}

void DungeonTreasure::SetTreasure(std::shared_ptr<const TreasureData> treasure) {
    data = std::move(treasure);
    SetPicture(AtlasCache::getAtlasSprite("ItemsColour", data->GetSpriteNameColour().value_or("")));
    SetLevel(data->GetLevelLabel());
    sparkle->Self().SetLocalPosition(data->sparkleOffset);

    if (data->prefabOverride.empty()) {
        return;
    }

    // Until the prefab arrives the atlas picture stays visible. The art then goes in as first
    // sibling beside it, and the picture's node is switched off.
    const auto prefabLoaded = [this](const PrefabCache::Prefab& art) {
        art->Instantiate(Picture().Self().Parent())->SetAsFirstSibling();
        Picture().Self().SetActive(false);
    };
    // The override needs two parts around a slash: "a/b" gives "a" and "b", and both are indexed
    // below.
    const std::vector<std::string> path = engine::Split(data->prefabOverride, '/');
    PrefabCache::LoadPrefabCallback(path[0], path[1], {this, prefabLoaded}, Retention::Unloadable, [] {});
}

std::string DungeonTreasure::Name() const {
    return data->treasureName.Text();
}

void DungeonTreasure::LayOn(engine::Node& spot, float seconds) {
    Self().SetParent(&spot);
    // The spot is the parent by now, so a move to zero ends on the spot itself.
    Self().Tween().Move({}, seconds);
    Self().Tween().Scale(1.0f, seconds);

    if (auto* sparks = Self().GetInChildren<engine::ParticleSystem>()) {
        sparks->Play();
    }
}

void DungeonTreasure::OnUpdate() {
    untilSparkle -= engine::StepSeconds;
    // The countdown starts at zero, so the first sparkle comes as soon as the animator is live and
    // idle. While it is busy the count runs on below zero, and the sparkle follows at the first
    // idle update.
    if (untilSparkle <= 0.0f && sparkle->IsLive() && sparkle->StateName() == "idle") {
        untilSparkle = engine::DecorRng().Range(minSparkleDelay, maxSparkleDelay);
        sparkle->SetTrigger("sparkle");
    }
}

} // namespace ostrel
