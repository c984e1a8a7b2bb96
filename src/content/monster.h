#pragma once

#include "battle/trait.h"
#include "content/bark_text.h"
#include "content/bark_type.h"
#include "engine/core/event.h"

#include <map>

namespace ostrel {

class DungeonTile;
class IViewMonster;
class MonsterData;

/// One monster on a map, with traits of its own and the hearts that its surroundings give or take.
/// Always held by a shared pointer: it outlives its cell through a battle and while it is torn up.
class Monster : public engine::Object, public std::enable_shared_from_this<Monster> {
public:
    struct HeartChange {
        bool showHearts = false;

        /// Sets the trait's hearts instead of adding to them.
        bool absolute = false;
    };

    explicit Monster(std::shared_ptr<const MonsterData> monsterData, bool isBoss = false);
    Monster(const Monster&) = delete;
    Monster& operator=(const Monster&) = delete;

    /// Removes the figure, and forgets its cells and whoever waits for it.
    void Destroy();

    const std::shared_ptr<const MonsterData>& monsterData() const { return data; }
    std::string Name() const;
    std::string NamePlural() const;
    int Health() const;
    bool IsBoss() const { return boss; }
    bool isFree() const { return free; }
    void Free() { free = true; }

    const std::vector<Trait>& GetTraits() const { return traits; }
    bool HasTrait(Trait trait) const;
    void AddTrait(Trait trait);
    void RemoveTrait(Trait trait);

    int TraitHP(Trait trait) const;

    /// Returns the change that this made to the monster's health.
    int AddTraitHP(Trait trait, int hp, HeartChange how);

    /// Works out afresh the hearts that depend on the monster's room and its neighbours.
    void ParseMapTraits();

    IViewMonster* View() const { return viewMonster; }
    void SetView(IViewMonster* view);
    bool IsMoving() const;

    DungeonTile* CurrentTile() const { return tile; }
    DungeonTile* LastTile() const { return last_tile; }
    void SetPath(const std::vector<DungeonTile*>& tiles, bool andMove);

    /// Walks the whole route, tearing up every monster in the way, and a boss every treasure too.
    void MoveToNextTileInPath();

    /// For the cell that takes this monster to call.
    void MoveToTile(DungeonTile& destination, float time);
    void DreadMoveToTile(DungeonTile& destination, float time);

    /// With nothing to say, or no figure to say it, the bark is complete before this returns.
    void Bark(BarkType type, const BarkCue& cue = {});

    // Each fires once and is then cleared.
    engine::Event<> PathingCompleteCallback;
    engine::Event<> BarkCompleteCallback;

private:
    int MapTraitHearts(Trait trait) const;
    void ShowHearts(int change) const;
    void StepInto(DungeonTile& destination, float time, bool force, void (Monster::*onArrival)());
    void CompleteWalk();
    void CompleteBark();

    std::shared_ptr<const MonsterData> data;
    bool boss;
    bool free = false;
    std::vector<Trait> traits;
    std::map<Trait, int> trait_hp;

    engine::Ref<IViewMonster> viewMonster;
    engine::Ref<DungeonTile> tile;
    engine::Ref<DungeonTile> last_tile;
    std::vector<engine::Ref<DungeonTile>> movingTiles;
};

} // namespace ostrel
