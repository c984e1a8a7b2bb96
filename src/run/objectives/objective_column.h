#pragma once

#include "engine/scene/component.h"
#include "run/objectives/objective_data.h"

namespace ostrel {

class DungeonLayout;
class DungeonTile;
class GoldValues;
class Monster;
class ObjectiveLabel;
class ObjectiveProgress;
class QuestData;

/// Something that the hero has done. Only the part that goes with its type is set.
struct ObjectiveEvent {
    ObjectiveData::Type type = ObjectiveData::Type::None;
    const MonsterData* monster = nullptr;
    const TreasureData* treasure = nullptr;
    DungeonTile* tile = nullptr;
};

/// A run's objectives, its turn timer and its gold, as a column of slips.
class ObjectiveColumn : public engine::Component {
public:
    static void Describe(engine::Schema<ObjectiveColumn>& schema);

    /// Makes the slips from the cached templates. The quest must outlive them.
    void SetQuest(const QuestData& quest);

    /// Completes one objective at the most, and answers whether that has won the quest.
    bool CheckObjectives(const ObjectiveEvent& event);

    /// Whether some objective asks for this very kind of monster.
    bool IsValidObjective(const Monster& monster) const;

    /// Brings the objectives that were held back into play.
    void PromoteObjectives();
    void highlightObjectives() const;

    /// The objectives in play.
    std::vector<const ObjectiveProgress*> Open() const;

    /// Null when the quest has none, or it has run out.
    ObjectiveLabel* Timer() const { return timer; }
    void EndTimer();
    GoldValues* Gold() const { return goldLabel; }

    void ShowObjectives(float delay) { Slide(delay, true); }
    void HideObjectives() { Slide(0.0f, false); }
    bool OnScreen() const;
    void RefreshTexts(int turnsRemaining);

private:
    using Labels = std::vector<engine::Ref<ObjectiveLabel>>;

    void Retire(ObjectiveLabel& label);
    void Slide(float delay, bool show);
    static engine::Sequence showObjectivesSequence(Labels labels, float delay, bool show);

    engine::Ref<DungeonLayout> layout;

    /// The timer and the gold are among them.
    Labels objectives;
    Labels objectives_pen;
    engine::Ref<ObjectiveLabel> timer;
    engine::Ref<GoldValues> goldLabel;
    engine::SequenceHandle sliding;
};

} // namespace ostrel
