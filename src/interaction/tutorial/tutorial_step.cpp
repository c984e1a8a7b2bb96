#include "interaction/tutorial/tutorial_step.h"

#include "app/project_settings.h"
#include "content/authoring.h"

namespace ostrel {

void TutorialCard::Describe(engine::Schema<TutorialCard>& schema) {
    schema.Required("type", &TutorialCard::type);
    schema.Required("cardId", &TutorialCard::cardId);
}

void TutorialStep::AnchorOverride::Describe(engine::Schema<AnchorOverride>& schema) {
    schema.Required("platform", &AnchorOverride::platform);
    schema.Required("anchor", &AnchorOverride::anchor);
    schema.Field("anchorToId", &AnchorOverride::anchorToId);
    schema.Field("size", &AnchorOverride::size);
}

void TutorialStep::Describe(engine::Schema<TutorialStep>& schema) {
    schema.Required("action", &TutorialStep::action);
    schema.Field("anchor", &TutorialStep::anchor);
    schema.Field("text", &TutorialStep::text);
    schema.Field("advanceTrigger", &TutorialStep::advanceTrigger);
    schema.Field("advanceTriggerId", &TutorialStep::advanceTriggerId);
    schema.Field("advanceDismiss", &TutorialStep::advanceDismiss);
    schema.Field("anchorTo", &TutorialStep::anchorTo);
    schema.Field("anchorToId", &TutorialStep::anchorToId);
    schema.Field("highlight", &TutorialStep::highlight);
    schema.Field("size", &TutorialStep::size);
    schema.Field("advanceDelay", &TutorialStep::advanceDelay);
    schema.Field("executionDelay", &TutorialStep::executionDelay);
    schema.Field("coords", &TutorialStep::coords);
    schema.Field("dungeonState", &TutorialStep::dungeonState);
    schema.Field("ostrelState", &TutorialStep::ostrelState);
    schema.Field("battleState", &TutorialStep::battleState);
    schema.Field("expression", &TutorialStep::expression);
    schema.Field("anchorOverrides", &TutorialStep::anchorOverrides);
    schema.Field("cards", &TutorialStep::cards);
    schema.Shorthand("action");

    schema.AfterRead([](const TutorialStep& step) {
        Require(step.advanceTrigger != AdvanceTrigger::Time &&
                    step.advanceTrigger != AdvanceTrigger::PlayBattleCard,
                "nothing ever fires this trigger");
    });
}

} // namespace ostrel
