#pragma once

#include "battle/pool.h"
#include "battle/views/battle_view_parts.h"

namespace ostrel {

/// A token: one point of damage, one block, one heart. Tokens come from a pool and keep their view between
/// uses. A token is also the holder of the sub-tokens that hang on it.
class BattleIcon : public engine::Object, public IPoolable, public IBattleIconHolder {
public:
    using Type = BattleIconType;
    using State = BattleIconState;

    /// The twins have a pool of their own, so a prediction never touches a token on the screen.
    static Pool<BattleIcon> pool;
    static Pool<BattleIcon> precalc_pool;

    BattleIcon();
    ~BattleIcon() override;

    /// `queueTurns` is how long a token waits in the queue for an attack to join.
    void SetIcon(BattleEntity& newOwner, CardActionPtr newAction, Type newType,
                 const IconPlacement& placement, int queueTurns = -1);
    void SetAction(CardActionPtr act) { action = std::move(act); }

    std::vector<BattleIcon*> SetSubIcons(Type subType, int count, const CardActionPtr& act);
    bool HasSubIcons() const { return !subs.empty(); }
    void LaunchSubs();

    /// Gives the token back to the pool that it came from.
    void Free();
    void FreePoolItem() override;

    /// Destroys the view.
    void Destroy();

    void Sort(float, bool, float) override {}
    engine::Vec3 GetIndexPosition(int) const override { return {}; }
    engine::Vec3 GetNextPosition() const override { return {}; }

    int Id() const { return id; }
    BattleEntity* Owner() const { return owner; }
    const CardActionPtr& Action() const { return action; }
    Type GetType() const { return type; }
    bool isDamage() const { return type >= Type::DmgPhysical && type <= Type::DmgSpecial; }
    bool isBlock() const { return type >= Type::BlockPhysical && type <= Type::BlockAny; }
    std::string TypeId() const;

    engine::Ref<IBattleViewIcon> viewIcon;

    /// An attack token that has met a block, or a block token that is used up.
    bool blocked = false;

    /// Set by the view when it takes off.
    bool flown = false;
    bool precalc = false;
    int turns = -1;
    BattleIcon* blocker = nullptr;
    BattleIcon* blocking = nullptr;

private:
    void CreateView();

    static inline int nextId = 0;

    int id = nextId++;
    engine::Ref<BattleEntity> owner;
    CardActionPtr action;
    Type type = Type::None;
    std::vector<BattleIcon*> subs;
    std::unique_ptr<IBattleViewIcon> headlessView;
};

} // namespace ostrel
