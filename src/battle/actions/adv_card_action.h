#pragma once

#include "battle/actions/card_action.h"
#include "content/skill.h"

#include <span>

namespace ostrel {

/// Base of the special actions. Each reads only those of the fields that concern it, and spawns one card
/// token unless it says otherwise. None of them runs result actions.
class AdvCardAction : public CardAction {
public:
    enum class ActionSecondaryTarget { None, playedCard, TopDeck, Hand };

    static void Describe(engine::Schema<AdvCardAction>& schema);

    BattleIconType IconType() const override { return BattleIconType::Card; }
    int IconQuantity(const BattleEntity&) const override { return 1; }

    /// The interface strings that belong to the class.
    virtual std::vector<std::string_view> LocaleIds() const { return {}; }

    /// The opponent when `target` is Enemy, and otherwise the owner.
    BattleEntity* TargetOf(const BattleEntity& owner) const;

    std::vector<QorvString> localeOverrides;
    ActionTarget target = ActionTarget::None;
    ActionSecondaryTarget secondaryTarget = ActionSecondaryTarget::None;
    int rounds = 0;

    /// How many cards from the top of a deck.
    int range = 0;
    Skill skill = Skill::None;
    Trait trait = Trait::None;

    /// When the action would act on this side, Hero or Monster, `fallbackAction` is used in its place.
    ActionTarget fallbackTarget = ActionTarget::None;
    std::shared_ptr<const AdvCardAction> fallbackAction;

protected:
    /// The interface string with "{QUANTITY}" filled in.
    std::string QuantityText(std::string_view id) const;
};

template <class Self>
using SpecialAction = ActionOf<Self, AdvCardAction>;

} // namespace ostrel
