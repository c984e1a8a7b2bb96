#pragma once

#include <array>

namespace ostrel {

enum class EquipmentSlot { None, Head, Body, Weapon, Offhand, Other };

enum class Rarity { Common, Uncommon, Rare, Epic };

/// The slots that hold an item, in the order in which items grant their traits and skills.
inline constexpr std::array WearableSlots{EquipmentSlot::Head, EquipmentSlot::Body, EquipmentSlot::Weapon,
                                          EquipmentSlot::Offhand};

constexpr bool IsWearable(EquipmentSlot slot) {
    return slot >= EquipmentSlot::Head && slot <= EquipmentSlot::Offhand;
}

} // namespace ostrel
