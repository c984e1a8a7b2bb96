#pragma once

#include "battle/battle_fwd.h"
#include "battle/parsed_card_display.h"
#include "content/skill.h"
#include "engine/core/ref.h"

#include <optional>

namespace engine {
template <class T>
class Schema;
}

namespace ostrel {

class SkillData;

/// A card in a battle deck: its authored data and all that happens to it in one battle. The skills hold one
/// of each as a pattern, authored as its bare `CardData`.
class BattleCard : public engine::Object, public std::enable_shared_from_this<BattleCard> {
public:
    /// In place of a sort key: draw one between 0 and 1.
    static constexpr float RandomSort = -1.0f;

    static void Describe(engine::Schema<BattleCard>& schema);

    /// The same card fresh from the pack.
    BattleCardPtr Clone() const;

    /// Empties the card and destroys its view. Whoever still holds it finds no `Data`.
    void Destroy();
    void Burn() { Destroy(); }

    Skill SkillGroup() const;

    /// Binds the view and has it draw the card.
    void SetViewCard(IBattleViewCard* view);
    BattleEntity* Holder() const { return holder; }
    void SetHolder(BattleEntity* entity);

    /// The sets of the latest execution, or else the authored ones.
    const CardActionSets& Actions() const;

    /// Copies of the sets, with the card's growth and whatever the holder's traits add.
    CardActionSets CopyActions();

    /// Like `CopyActions`, but the list also becomes the card's `Actions`, so changes to it show there.
    std::shared_ptr<CardActionSets> CloneActionsForExecution();

    bool CanEvolve() const;
    bool Evolved() const { return evolve_index > 0; }
    void Evolve();
    std::optional<ParsedCardDisplay> getNextEvolution() const;

    /// The deck is sorted by key, with the highest on top.
    void SetSort(float order);
    void SetSortOverride(float sort) { sortOverride = sort; }

    bool Playable() const;
    bool IsFrozen() const { return frozen != 0.0f || conditional_freeze != 0; }
    bool IsDisabled() const { return disabled || tut_disabled; }
    void SetPlayableOverride(bool playable) { playable_disable_override = !playable; }
    void SetFrozenOverride(bool pickable) { frozen_override = pickable; }

    /// A conditional freeze holds until `ThawConditionals`, however often the card is ticked.
    void Freeze(int turns, bool conditional);

    /// Unless `immediate`, the last turn of a freeze leaves the card frozen until the next tick.
    void TickFreeze(bool immediate);
    void ThawConditionals() { conditional_freeze = 0; }
    void thaw();

    std::shared_ptr<const CardData> Data;
    engine::Ref<const SkillData> group;

    /// The card's level, less one.
    int groupIndex = 0;
    int evolve_index = 0;
    float sortOverride = 0.0f;
    float sortOrder = 0.0f;
    bool disabled = false;
    bool tut_disabled = false;
    engine::Ref<IBattleViewCard> ViewCard;

private:
    void AddTraitActions(CardActionSets& sets) const;

    engine::Ref<BattleEntity> holder;
    std::shared_ptr<CardActionSets> clonedActions;
    float frozen = 0.0f;
    int conditional_freeze = 0;
    bool playable_disable_override = false;
    bool frozen_override = false;
};

} // namespace ostrel
