/*
 * Tracks what a hero gains on a quest: levels, favour, fountains, items and bonus traits. Changes
 * don't recompute anything here; they raise traits_dirty or stats_dirty, and some also refresh the
 * dungeon figure or mark the run's deck display for rebuilding. A new mutator must raise the flags
 * for whatever it affects, or readers keep stale values. The saved record is shared through a
 * pointer, and Destroy lets go of it together with the views and items.
 */
#include "content/hero.h"

#include "content/game_context.h"
#include "content/hero_views.h"
#include "content/records/class_data.h"
#include "content/records/skill_data.h"
#include "content/records/treasure_data.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace ostrel {

namespace {

constexpr int FrostwitchFavour = 10;
constexpr std::size_t StackedFountains = 5;
constexpr int SuperChumpStupidity = 3;
constexpr int UltraChumpStupidity = 5;

// A set counts only when all three pieces are worn. Names must be lower case, because Wears lowers
// the item's name before comparing.
struct Outfit {
    AchievementID achievement;
    std::array<std::pair<EquipmentSlot, std::string_view>, 3> pieces;
};

using enum EquipmentSlot;

constexpr Outfit Outfits[] = {
    {AchievementID::SetChef, {{{Head, "cooking pot"}, {Offhand, "wooden stool"}, {Weapon, "fork"}}}},
    {AchievementID::SetMail, {{{Head, "mail coif"}, {Body, "red mail"}, {Weapon, "mace"}}}},
    {AchievementID::SetSparkly,
     {{{Weapon, "arcane wand"}, {Body, "shimmering cloak"}, {Head, "sparkly headband"}}}},
};

// Call only for wearable slots: Weapon gives 2, but None or Other would give 4, one past the end
// of the items.
std::size_t IndexOf(EquipmentSlot slot) {
    return std::ranges::find(WearableSlots, slot) - WearableSlots.begin();
}

void MarkDeckDirty() {
    // Asks for the active run, so nothing is marked while the dungeon screen is not taking input.
    if (IHeroRun* run = GameContext::Current().ActiveRun()) {
        run->MarkDeckDirty();
    }
}

bool IsOfClass(const Hero& hero, std::string_view lowerCaseEnglish) {
    const auto heroClass = hero.classData();
    return heroClass && heroClass->IsNamed(lowerCaseEnglish);
}

} // namespace

Hero::Hero(std::shared_ptr<HeroData> heroData, IHeroRun* dungeon, bool isHostage)
    : data(std::move(heroData)), dungeon(dungeon), isHostage(isHostage) {
    if (const auto heroClass = classData(); heroClass && heroClass->battleCards) {
        class_cards.assign(heroClass->battleCards->cards.begin(), heroClass->battleCards->cards.end());
    }
}

std::shared_ptr<Hero> Hero::PreviewCopy() const {
    // Constructing with no record keeps class_cards empty, since the constructor fills them from
    // the class. The record assigned next is the same object as the original's, so a change to it
    // shows in both heroes.
    auto copy = std::make_shared<Hero>(nullptr);
    copy->data = data;
    copy->items = items;
    copy->blessing = blessing;
    copy->level = level;
    copy->victories = victories;
    copy->victoryLoots = victoryLoots;
    copy->favour = favour;
    copy->bonus_health = bonus_health;
    copy->fountains = fountains;
    copy->bonus_traits = bonus_traits;
    copy->parsed_traits = parsed_traits;
    copy->traits_dirty = false;
    return copy;
}

void Hero::Destroy() {
    data = nullptr;
    blessing = nullptr;
    dungeon = nullptr;
    dungeonHero = nullptr;
    battleHero = nullptr;
    items = {};
    parsed_traits.clear();
}

void Hero::Kill() {
    SetExpression(Expression::Dead);
    // Needs the record, so Kill must not follow Destroy.
    data->Kill();
}

std::shared_ptr<const ClassData> Hero::classData() const {
    return data ? data->classData() : nullptr;
}

void Hero::LevelUp(int levels) {
    level += levels;
    if (dungeonHero) {
        dungeonHero->refreshHero();
    }
    stats_dirty = true;
}

void Hero::AddFavour(int amount) {
    favour += amount;
    // Tested after the addition, so going from 8 to 11 awards it. Spending favour later does not
    // take part in the test.
    if (favour >= FrostwitchFavour && IsOfClass(*this, "frostwitch")) {
        AwardAchievement(AchievementID::WinQuestFrostwitch);
    }
}

void Hero::SetBlessing(std::shared_ptr<const BlessingData> chosen) {
    blessing = std::move(chosen);
    traits_dirty = true;
}

bool Hero::HasFountain(FountainData::Name fountain) const {
    return std::ranges::find(fountains, fountain) != fountains.end();
}

void Hero::AddFountain(FountainData::Name fountain) {
    // A repeated fountain is not stored, so the size tested below counts different fountains.
    if (!HasFountain(fountain)) {
        fountains.push_back(fountain);
        traits_dirty = true;
        stats_dirty = true;
    }

    if (fountains.size() >= StackedFountains) {
        AwardAchievement(AchievementID::StackedFountains);
    }
}

void Hero::ClearFountains() {
    fountains.clear();
    traits_dirty = true;
    stats_dirty = true;
}

void Hero::RemoveClassCard(const BattleCard& card) {
    // Matches by identity, so a clone from a deck removes nothing; pass the class's own card.
    std::erase_if(class_cards, [&card](const auto& held) { return held.get() == &card; });
}

std::shared_ptr<const TreasureData> Hero::GetSlotItem(EquipmentSlot slot) const {
    return IsWearable(slot) ? items[IndexOf(slot)] : nullptr;
}

std::optional<std::string> Hero::GetSlotSpriteName(EquipmentSlot slot) const {
    const auto item = GetSlotItem(slot);
    return item ? std::optional(item->GetSpriteName()) : std::nullopt;
}

void Hero::AddItem(std::shared_ptr<const TreasureData> item) {
    // Also keeps IndexOf within the array. The item itself must not be null.
    if (!IsWearable(item->slot)) {
        engine::LogError("Invalid slot {} on {}", engine::EnumName(item->slot), item->AssetName());
        return;
    }

    auto& worn = items[IndexOf(item->slot)];
    // Swapping one item for another leaves the count alone; only filling an empty slot raises it.
    if (!worn) {
        ++numEquippedItems;
    }
    worn = std::move(item);
    traits_dirty = true;
    stats_dirty = true;

    if (dungeonHero) {
        dungeonHero->refreshHero();
    }
    MarkDeckDirty();
}

int Hero::EquipmentValue() const {
    int value = 0;
    for (const auto& item : items) {
        value += item ? item->hope : 0;
    }
    return value;
}

bool Hero::Wears(EquipmentSlot slot, std::string_view lowerCaseEnglish) const {
    const auto item = GetSlotItem(slot);
    return item && engine::utf8::ToLower(item->treasureName.text) == lowerCaseEnglish;
}

void Hero::CheckAchievements() const {
    const std::optional<SkillSet> skill = GetSkill(Skill::Stupidity);
    const int stupidity = skill ? skill->levels : 0;

    // An ultra chump with 5 levels of Stupidity earns both awards, while a super chump needs 3 for
    // the lesser one.
    if (IsOfClass(*this, "ultra chump") && stupidity >= UltraChumpStupidity) {
        AwardAchievement(AchievementID::WinQuestUltraChump);
        AwardAchievement(AchievementID::WinQuestSuperChump);
    } else if (IsOfClass(*this, "super chump") && stupidity >= SuperChumpStupidity) {
        AwardAchievement(AchievementID::WinQuestSuperChump);
    }

    const auto isWorn = [this](const auto& piece) { return Wears(piece.first, piece.second); };
    for (const Outfit& outfit : Outfits) {
        if (std::ranges::all_of(outfit.pieces, isWorn)) {
            AwardAchievement(outfit.achievement);
            // Each outfit wants a different head piece, so no more than one can be complete.
            return;
        }
    }
}

void Hero::AddTrait(Trait trait) {
    // Held once however often it is given, so a single RemoveTrait takes it away.
    if (std::ranges::count(bonus_traits, trait) == 0) {
        bonus_traits.push_back(trait);
    }

    stats_dirty = true;
    traits_dirty = true;
    MarkDeckDirty();
}

void Hero::RemoveTrait(Trait trait) {
    std::erase(bonus_traits, trait);
    traits_dirty = true;
    MarkDeckDirty();
}

} // namespace ostrel
