#pragma once

#include "engine/scene/component.h"
#include "run/objectives/objective_progress.h"

namespace engine {
class Animator;
class Image;
class Label;
struct Sprite;
} // namespace engine

namespace ostrel {

class QuestData;

/// One slip in the column of objectives: an objective, or the turns that are left. It is as large as its
/// text.
class ObjectiveLabel : public engine::Component {
public:
    static void Describe(engine::Schema<ObjectiveLabel>& schema);

    void SetObjective(const QuestData& quest, const ObjectiveData& data);
    void UpdateObjective();

    /// Null on the timer and on the gold.
    ObjectiveProgress* Progress() { return progress ? &*progress : nullptr; }

    void SetTimer(const TurnTimerAction& action);
    void UpdateTimer(int turnsRemaining);
    const TurnTimerAction* Action() const { return timerAction; }

    const std::string& Text() const;

    /// Crosses it off, and then fires `completeCallback`.
    void Complete();
    void Show();
    void Hide();
    bool OnScreen() const;

    engine::Event<> completeCallback;

protected:
    engine::Ref<engine::Label> label;

private:
    void OnLateUpdate() override { FitToText(); }

    void FitToText();
    void CrossOff();
    void RemoveComplete() { completeCallback.TakeAndFire(); }

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> entitySprite;

    /// Stands in for a monster's picture.
    engine::Ref<engine::Image> emblem;
    std::map<ObjectiveData::Type, std::shared_ptr<const engine::Sprite>> emblems;
    std::shared_ptr<const engine::Sprite> timerEmblem;
    engine::Ref<engine::Node> singleLine;
    engine::Ref<engine::Node> doubleLine;

    std::optional<ObjectiveProgress> progress;
    const TurnTimerAction* timerAction = nullptr;
};

} // namespace ostrel
