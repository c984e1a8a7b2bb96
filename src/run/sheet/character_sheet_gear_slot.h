#pragma once

#include "content/equipment.h"
#include "engine/scene/component.h"

namespace ostrel {

class Hero;
class HeroLayers;
class Tooltip;
class TreasureData;

/// One of the sheet's four frames. While the sheet is unrolled, the item leaves the figure and lies in it.
class CharacterSheetGearSlot : public engine::Component {
public:
    static void Describe(engine::Schema<CharacterSheetGearSlot>& schema);

    /// Describes what the hero wears here.
    void Refresh(const Hero& hero);
    bool IsFilled() const { return worn != nullptr; }

    /// Moves the item as the figure shows it into the frame or back, and the hair or clothes that it hides.
    void MoveSlot(HeroLayers& figure, const Hero& hero, bool expand, float seconds);

    EquipmentSlot slot = EquipmentSlot::None;

private:
    struct Pose {
        engine::Vec3 position{};
        float rotation = 0.0f;
        float scale = 1.0f;
    };

    void OnPointerEnter();
    void OnPointerExit();
    Pose InFrame(const HeroLayers& figure, const TreasureData& item) const;
    static Pose OnFigure(const TreasureData& item, int hair);

    engine::Ref<Tooltip> tooltip;

    /// The faint picture of an empty frame.
    engine::Ref<engine::Node> hint;
    std::shared_ptr<const TreasureData> worn;
    engine::SequenceHandle fading;
};

/// Whether this helmet hides that hair style.
bool HideHairWithEquippedHelmet(const TreasureData& item, int hair);

} // namespace ostrel
