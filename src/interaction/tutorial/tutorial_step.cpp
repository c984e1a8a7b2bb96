/*
 * Ties the authored keys of cards, anchor overrides and steps to their fields, then checks each
 * step's action against its trigger. The check runs after reading because it compares several
 * fields of the finished step, and its cases follow what `TutorialRun::ArmTrigger` listens to.
 */
#include "interaction/tutorial/tutorial_step.h"

#include "app/project_settings.h"
#include "content/authoring.h"

namespace ostrel {

void TutorialCard::Describe(engine::Schema<TutorialCard>& schema) {
    // The member defaults to TILE, so a card whose type was left out would otherwise pass for a
    // room card.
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

    // A stage waits for ever on a step that nothing can advance.
    schema.AfterRead([](const TutorialStep& step) {
        // `ArmTrigger` hooks up nothing for these two, whatever the action. A card played in
        // battle is awaited with PlayCard instead, which `ArmPlayCard` handles there too.
        Require(step.advanceTrigger != AdvanceTrigger::Time &&
                    step.advanceTrigger != AdvanceTrigger::PlayBattleCard,
                "nothing ever fires this trigger");
        if (step.action == Action::Prompt) {
            // None is the default, so a bubble written without a trigger is refused: `ArmTrigger`
            // would listen only to `stepComplete`, not to the player.
            Require(step.advanceTrigger != AdvanceTrigger::None,
                    "a bubble needs a trigger that dismisses it");
            Require(step.advanceDismiss, "a bubble that its trigger does not dismiss is never dismissed");
            return;
        }

        // Steps that wait for a state may carry a trigger or none.
        const bool waits = step.action == Action::WaitForBattleState ||
                           step.action == Action::WaitForDungeonState ||
                           step.action == Action::WaitForOstrelState;
        const bool barkClick =
            step.action == Action::HeroBark && step.advanceTrigger == AdvanceTrigger::Click;
        // HeroBark with Click passes, HeroBark with EndTurn is refused, and so is Deal with Click.
        // With None, `ArmTrigger` lets `stepComplete` move the lesson on.
        Require(waits || barkClick || step.advanceTrigger == AdvanceTrigger::None,
                "only a bubble waits for the player; this step would never complete");
    });
}

} // namespace ostrel
