/*
 * Holds what the special card actions share: reading their common fields, choosing whom they act
 * on and making the text rows of their faces.
 */
#include "battle/actions/adv_card_action.h"

#include "battle/actions/action_text.h"
#include "battle/battle_entity.h"
#include "content/authoring.h"

namespace ostrel {

void AdvCardAction::Describe(engine::Schema<AdvCardAction>& schema) {
    schema.Base<CardAction>();
    schema.Field("localeOverrides", &AdvCardAction::localeOverrides);
    schema.Field("target", &AdvCardAction::target);
    schema.Field("secondaryTarget", &AdvCardAction::secondaryTarget);
    schema.Field("rounds", &AdvCardAction::rounds);
    schema.Field("range", &AdvCardAction::range);
    schema.Field("skill", &AdvCardAction::skill);
    schema.Field("trait", &AdvCardAction::trait);
    schema.Field("fallbackTarget", &AdvCardAction::fallbackTarget);
    schema.Field("fallbackAction", &AdvCardAction::fallbackAction);

    schema.AfterRead([](const AdvCardAction& action) {
        // Checked on reading, so that code which finds a fallback side set can count on an action
        // to use for it.
        Require(action.fallbackTarget == ActionTarget::None || action.fallbackAction,
                "a fallbackTarget needs a fallbackAction");
    });
}

BattleEntity* AdvCardAction::TargetOf(BattleEntity& owner) const {
    // Any value other than Enemy, None included, means the owner.
    return target == ActionTarget::Enemy ? owner.Opponent() : &owner;
}

CardRows AdvCardAction::TextRow(std::string_view id, int cardIcons) {
    // With no card icons the object is empty: the token still disappears from the sentence, and a
    // sentence without the token gets no extra row.
    return SentenceRows(
        UIText(id), IconsToken,
        {.icon = cardIcons > 0 ? BattleIconType::Card : BattleIconType::None, .c = cardIcons});
}

std::string AdvCardAction::QuantityText(std::string_view id) const {
    return FilledText(id, {{"{QUANTITY}", quantity}});
}

} // namespace ostrel
