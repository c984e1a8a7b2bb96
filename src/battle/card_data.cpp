/*
 * Reads cards and their actions from authored data, copies action sets for a fighter, and puts
 * together the text of an evolved card. ReadSet accepts a short and a long form and rejects
 * combinations the battle does not support, so later code can rely on them. Clone may swap a
 * special action for its fallback, depending on whom it is aimed at.
 */
#include "battle/card_data.h"

#include "battle/actions/adv_card_action.h"
#include "battle/actions/basic_card_action.h"
#include "battle/battle_entity.h"
#include "content/authoring.h"
#include "content/locale/texts.h"
#include "engine/core/strings.h"

namespace ostrel {

namespace {

const engine::Registration<CardData> registration;

CardActionPtr ReadAction(const engine::DataReader& reader) {
    // An object without "type" is a basic action, so authors can leave the type out for the common
    // case. Anything else is read by its declared type.
    if (reader.IsObject() && !reader.Find("type")) {
        return reader.As<std::shared_ptr<BasicCardAction>>();
    }
    return reader.As<CardActionPtr>();
}

void ReadSet(CardActionSet& set, const engine::DataReader& reader) {
    // Short form: without an "action" member the whole value is the action itself, and the set has
    // no results.
    if (!reader.IsObject() || !reader.Find("action")) {
        set.action = ReadAction(reader);
        return;
    }

    for (const engine::DataReader& member : reader.Members()) {
        if (member.Key() == "action") {
            set.action = ReadAction(member);
        } else if (member.Key() == "resultActions") {
            for (const engine::DataReader& item : member.Items()) {
                set.resultActions.emplace_back(ReadAction(item))->isResult = true;
            }
        } else {
            member.Fail("unknown field");
        }
    }

    // Checked after the loop, because "resultActions" may come before "action" in the data.
    Require(set.resultActions.empty() || (set.action->AsBasic() != nullptr && !set.action->IsBlock()),
            "result actions only follow a basic action that is not a block");
}

CardActionPtr CloneFor(const CardAction& action, BattleEntity* entity) {
    const auto* special = action.AsBasic() == nullptr ? dynamic_cast<const AdvCardAction*>(&action) : nullptr;
    // The fallback depends on a target, which only a fighter can give. Without an entity the
    // action is copied as it stands.
    if (entity == nullptr || special == nullptr || !special->fallbackAction) {
        return action.Clone();
    }

    const BattleEntity* aimedAt = special->TargetOf(*entity);
    if (aimedAt == nullptr) {
        return action.Clone();
    }

    const auto side = aimedAt->IsHero() ? CardAction::ActionTarget::Hero : CardAction::ActionTarget::Monster;
    // The fallback replaces the action only when the target is on the side it was written for.
    // With a fallbackTarget of Monster, an action aimed at the monster becomes its fallback, while
    // one aimed at the hero is cloned unchanged.
    return special->fallbackTarget == side ? special->fallbackAction->Clone() : action.Clone();
}

} // namespace

void CardActionSet::Describe(engine::Schema<CardActionSet>& schema) {
    schema.ReadWith(&ReadSet);
}

CardActionSet CardActionSet::Clone(BattleEntity* entity) const {
    // The main action must be set, as it is used without a check; null results are dropped from
    // the copy.
    CardActionSet copy{.action = CloneFor(*action, entity)};
    for (const CardActionPtr& result : resultActions) {
        if (result) {
            copy.resultActions.push_back(CloneFor(*result, entity));
        }
    }
    return copy;
}

void CardData::Describe(engine::Schema<CardData>& schema) {
    schema.Field("cardTitle", &CardData::cardTitle);
    schema.Field("fontSize", &CardData::fontSize);
    schema.Field("defaultDescriptionStringID", &CardData::defaultDescriptionStringID);
    schema.Field("actionsPerRow", &CardData::actionsPerRow);
    schema.Field("actions", &CardData::actions);
    schema.Field("evolutions", &CardData::evolutions);
    schema.Field("overrideStickerLocations", &CardData::overrideStickerLocations);
    schema.Field("attackOverrideSound", &CardData::attackOverrideSound);

    schema.AfterRead([](const CardData& card) {
        const bool startsBasic = !card.actions.empty() && card.actions.front().action->AsBasic() != nullptr;
        Require(card.evolutions.empty() || startsBasic,
                "a card with evolutions must start with a basic action");
    });
}

std::string CardData::EvolvedDescription(const CardActionSets& evoActions) const {
    // Each language joins the parts as it joins clauses: Chinese and Japanese with their own comma and colon.
    std::string text;
    const auto append = [&text](std::string_view joiner, std::string_view plain,
                                const CardActionPtr& action) {
        const std::string part(engine::Trim(action ? action->Description() : std::string()));
        // An empty part adds no joiner, and the first part with text starts the line by itself.
        if (text.empty() || part.empty()) {
            text = text.empty() ? part : text;
            return;
        }
        const std::string pattern = UIText(joiner);
        // The plain pattern stands in when the language has no text for the joiner. With the plain
        // ones, "A" with the result "B", followed by "C", becomes "A: B, C".
        text = FormatText(pattern.empty() ? plain : pattern, {text, part});
    };

    for (const CardActionSet& set : evoActions) {
        append("card_join_actions", "{0}, {1}", set.action);
        if (!set.resultActions.empty()) {
            // Only the first result is described, however many the set has.
            append("card_join_result", "{0}: {1}", set.resultActions.front());
        }
    }

    // The default description is used only when no action gave any text.
    return text.empty() && !defaultDescriptionStringID.empty() ? UIText(defaultDescriptionStringID) : text;
}

} // namespace ostrel
