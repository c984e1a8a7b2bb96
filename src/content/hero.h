#pragma once

#include "content/bark_text.h"
#include "content/bark_type.h"
#include "content/equipment.h"
#include "content/hero_data.h"
#include "content/records/skill_set.h"
#include "engine/core/event.h"
#include "map/fountain_data.h"

namespace ostrel {

class BattleCard;
class BlessingData;
class CharacterSheet;
class DungeonTile;
class IDungeonHero;
class IHeroRun;
class IUIHero;
struct QorvString;

/// A hero out on a quest, or on show: the saved record, all that it gains on the way, and what follows from
/// the two. It drives its figures and is never saved. Always held by a shared pointer.
class Hero : public engine::Object, public std::enable_shared_from_this<Hero> {
public:
    using Expression = ostrel::Expression;
    using Route = std::vector<engine::Ref<DungeonTile>>;

    /// In the order of `WearableSlots`; null where nothing is worn.
    using Items = std::array<std::shared_ptr<const TreasureData>, WearableSlots.size()>;

    explicit Hero(std::shared_ptr<HeroData> heroData, IHeroRun* dungeon = nullptr, bool isHostage = false);
    Hero(const Hero&) = delete;
    Hero& operator=(const Hero&) = delete;

    /// A stand-alone hero with the same progress and items, for trying loot on. It has no class cards.
    std::shared_ptr<Hero> PreviewCopy() const;
    void Destroy();
    void Kill();

    const std::shared_ptr<HeroData>& heroData() const { return data; }
    std::shared_ptr<const ClassData> classData() const;
    bool IsHostage() const { return isHostage; }

    /// Counted from 1.
    int Level() const { return level + 1; }
    void LevelUp(int levels);
    void TrackLevelUp() { LeveledUp = true; }
    int Victories() const { return victories; }
    void BattleVictory() { ++victories; }
    void VictoryLoot() { ++victoryLoots; }
    int Favour() const { return favour; }
    void AddFavour(int amount);
    void SpendFavour(int amount) { favour -= amount; }
    void AddBonusHealth(int hp) { bonus_health += hp; }
    const std::shared_ptr<const BlessingData>& Blessing() const { return blessing; }
    void SetBlessing(std::shared_ptr<const BlessingData> chosen);

    const std::vector<FountainData::Name>& Fountains() const { return fountains; }
    bool HasFountain(FountainData::Name fountain) const;
    void AddFountain(FountainData::Name fountain);
    void ClearFountains();

    /// Whether the hero's sheet is out of date.
    bool StatsDirty() const { return stats_dirty; }
    void ClearStatsDirty() { stats_dirty = false; }

    /// The class cards that the hero still has. They are the class's own, so decks must clone them.
    const std::vector<std::shared_ptr<const BattleCard>>& ClassCards() const { return class_cards; }
    void RemoveClassCard(const BattleCard& card);

    const Items& WornItems() const { return items; }
    std::shared_ptr<const TreasureData> GetSlotItem(EquipmentSlot slot) const;
    std::optional<std::string> GetSlotSpriteName(EquipmentSlot slot) const;

    /// Replaces whatever is worn in the item's slot.
    void AddItem(std::shared_ptr<const TreasureData> item);
    int EquipmentValue() const;

    /// Awards what a loot pick may have earned.
    void CheckAchievements() const;

    /// The cache itself: copy it before asking anything else of the hero while walking through it.
    const std::vector<Trait>& Traits(bool force = false) const;
    bool HasTrait(Trait trait) const;
    void AddTrait(Trait trait);

    /// Only takes away what `AddTrait` gave.
    void RemoveTrait(Trait trait);
    void SetTraitsDirty() { traits_dirty = true; }

    /// In the order in which the skills were first granted.
    std::vector<SkillSet> SkillSets() const;
    std::optional<SkillSet> GetSkill(Skill skill) const;
    int Health() const;
    int StartingHand() const;

    IDungeonHero* DungeonView() const { return dungeonHero; }
    void SetDungeonView(IDungeonHero* view);
    IUIHero* BattleView() const { return battleHero; }
    void SetBattleView(IUIHero* view);
    Expression CurrentExpression() const { return expression; }
    void SetExpression(Expression face);
    SFXEventVoices GetSFXEventFromExpression() const;
    void Celebrate(engine::Event<> onComplete);

    DungeonTile* CurrentTile() const { return currentTile; }
    DungeonTile* PreviousTile() const { return movedFromTile; }
    void SetTile(DungeonTile* tile, float time);

    /// Heads for the best of the scored cells. The route starts with the hero's own cell, or is empty.
    const Route& FindDestinationTile(const std::vector<DungeonTile*>& candidates);

    /// Where this turn's walk will end.
    DungeonTile* DestinationTile() const;
    int PathLength() const { return static_cast<int>(moving_tiles.size()); }
    void ClearMovingState();

    /// Returns the cell stepped into. Without one the walk is complete at once.
    DungeonTile* MoveToNextTileInPath();
    void MoveComplete();
    bool ReadyToAdvance() const { return !moving && !bark_block; }
    void ClearWaitState();

    /// With nothing to say, or no figure to say it, the bark is complete before this returns.
    void Bark(BarkType type, const BarkCue& cue = {});
    void BarkComplete();
    bool IsBarking() const;

    // Each fires once and is then cleared.
    engine::Event<> PathingCompleteCallback;
    engine::Event<> BarkCompleteCallback;

    /// The loot screen and the sheet clear this once they have shown the new level.
    bool LeveledUp = false;

    /// How often an item went into an empty slot.
    int numEquippedItems = 0;
    engine::Ref<CharacterSheet> charsheet;

private:
    void RebuildTraits() const;
    bool BlessingHolds() const;
    bool Wears(EquipmentSlot slot, std::string_view lowerCaseEnglish) const;
    void CompleteWalk();
    void FocusMap(float speed) const;
    const QorvString* PickBarkLine(BarkType type) const;

    std::shared_ptr<HeroData> data;
    engine::Ref<IHeroRun> dungeon;
    bool isHostage;

    Items items;
    std::shared_ptr<const BlessingData> blessing;
    int level = 0;
    int victories = 0;
    int victoryLoots = 0;
    int favour = 0;
    int bonus_health = 0;
    std::vector<FountainData::Name> fountains;
    std::vector<Trait> bonus_traits;
    std::vector<std::shared_ptr<const BattleCard>> class_cards;
    bool stats_dirty = true;

    mutable std::vector<Trait> parsed_traits;
    mutable bool traits_dirty = true;

    engine::Ref<IDungeonHero> dungeonHero;
    engine::Ref<IUIHero> battleHero;
    Expression expression = Expression::Happy;

    /// The face to go back to when the bark ends.
    Expression bark_prev_exp = Expression::None;
    bool bark_block = false;

    engine::Ref<DungeonTile> currentTile;
    engine::Ref<DungeonTile> movedFromTile;
    Route moving_tiles;
    int steps_taken = 0;
    bool moving = false;
};

} // namespace ostrel
