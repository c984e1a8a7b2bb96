/*
 * Ties the authored keys of a tutorial stage to its fields, and checks the room cards its steps
 * deal once the stage has been read.
 */
#include "interaction/tutorial/tutorial_stage.h"

#include "content/authoring.h"

namespace ostrel {

namespace {

const engine::Registration<TutorialStage> registration;

void CheckRoomCards(const TutorialStage& stage) {
    for (const TutorialStep& step : stage.steps) {
        // Cards listed on a step with any other action are not looked at.
        if (step.action != TutorialStep::Action::Deal) {
            continue;
        }

        for (const TutorialCard& card : step.cards) {
            // Only a colon is looked for: a TILE card "Hall:NS" passes and "Hall" is refused,
            // while other types may use a plain name.
            Require(card.type != CardType::TILE || card.cardId.find(':') != std::string::npos,
                    "the room card \"{}\" must be written \"Room:DOORS\"", card.cardId);
        }
    }
}

} // namespace

void TutorialStage::Describe(engine::Schema<TutorialStage>& schema) {
    schema.Field("kind", &TutorialStage::type);
    schema.Field("index", &TutorialStage::index);
    schema.Field("dungeonInteruptState", &TutorialStage::dungeonInteruptState);
    schema.Field("battleInteruptState", &TutorialStage::battleInteruptState);
    schema.Field("ostrelInteruptState", &TutorialStage::ostrelInteruptState);
    schema.Field("battleRound", &TutorialStage::battleRound);
    schema.Field("steps", &TutorialStage::steps);
    schema.AfterRead(&CheckRoomCards);
}

} // namespace ostrel
