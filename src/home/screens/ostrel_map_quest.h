#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ostrel {

class QuestData;

/// One quest in an adventure's pop-up. Only the current one has its description and the button that enters
/// it.
class OstrelMapQuest : public engine::Component {
public:
    static void Describe(engine::Schema<OstrelMapQuest>& schema);

    void SetQuest(const QuestData& quest, int i, bool complete, bool current);
    void ScaleButton();
    void EnterDungeon();
    void DebugComplete();

    engine::Ref<engine::Node> enterBtn;
    bool rematch = false;

private:
    engine::Ref<engine::Label> questNum;
    engine::Ref<engine::Label> questName;
    engine::Ref<engine::Label> questDescription;
    engine::Ref<engine::Node> debugBtn;
    engine::Ref<engine::Node> successLabel;

    /// The row grows to this when it is the current one.
    float openHeight = 0.0f;
};

} // namespace ostrel
