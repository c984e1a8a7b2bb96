#pragma once

#include "content/card_face.h"
#include "content/equipment.h"
#include "content/records/trait_holder.h"
#include "interaction/audio/sfx_events.h"

#include <optional>

namespace engine {
class Loader;
}

namespace ostrel {

class DataExecutable;

/// A treasure to lay on the map, or a piece of equipment.
class TreasureData : public HelmetHairOffsetDataHolder, public ISkillCard {
public:
    static void Describe(engine::Schema<TreasureData>& schema);
    static std::shared_ptr<const TreasureData> Resolve(engine::Loader& loader, std::string_view path);

    int GetLevel() const override { return hope; }
    std::string GetName() const override { return treasureName.Text(); }
    std::string GetDescription() const override { return treasureDescription.Text(); }
    const std::vector<SkillSet>& GetSkills() const override { return skills; }
    const std::vector<Trait>& GetTraits() const override { return traits; }

    std::string GetSpriteName() const;
    std::optional<std::string> GetSpriteNameColour() const;
    std::optional<std::string> GetSpriteNameWhite() const;
    std::string GetLevelLabel() const;

    /// Skills, hearts and traits, a line each. The heart token is left for the view to fill.
    std::string EquipmentTooltipText() const;

    std::string spriteOverride;

    /// "Folder/Template": shown on the map in place of the sprite.
    std::string prefabOverride;
    QorvString treasureName;
    QorvString treasureDescription;
    EquipmentSlot slot = EquipmentSlot::None;
    Rarity rarity = Rarity::Common;

    /// The item's level.
    int hope = 1;

    /// Its worth in gold, and its band from 1 to 3 in random draws.
    int glory = 0;
    int Health = 0;
    bool randomPool = false;
    bool hideAllHair = false;
    bool hideClassClothes = false;
    bool isLootChest = false;
    SFXEventTreasures sound = SFXEventTreasures::None;
    engine::Vec3 sparkleOffset{};
    engine::Vec3 charSheetOffset{};
    float charSheetRotation = 0.0f;
    float charSheetScale = 1.0f;

    /// Run with the cell's arguments when the treasure is collected.
    std::shared_ptr<const DataExecutable> executable;
};

/// A treasure in a list. An objective takes its first target's rate as the number to collect.
struct TreasureRate {
    static void Describe(engine::Schema<TreasureRate>& schema);

    float rate = 1.0f;
    std::shared_ptr<const TreasureData> treasure;
};

using TreasureRateList = std::vector<TreasureRate>;

} // namespace ostrel
