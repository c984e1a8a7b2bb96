#pragma once

#include "battle/actions/card_action.h"
#include "content/skill.h"

namespace ostrel {

/// Base of the special actions. Each reads only those of the fields that concern it, and spawns one card
/// token unless it says otherwise. None of them runs result actions.
class AdvCardAction : public CardAction {
public:
    enum class ActionSecondaryTarget { None, playedCard, TopDeck, Hand };

    static void Describe(engine::Schema<AdvCardAction>& schema);

    CardRows PaseCardDisplay(int, std::optional<int>) const final { return FaceRows(); }
    BattleIconType IconType() const override { return BattleIconType::Card; }
    int IconQuantity(const BattleEntity&) const override { return 1; }

    /// The opponent when `target` is Enemy, and otherwise the owner.
    BattleEntity* TargetOf(BattleEntity& owner) const;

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
    // The heights of a face's smaller texts.
    static constexpr float SmallText = 24.0f;
    static constexpr float MediumText = 32.0f;

    /// A special action looks the same whatever else is on its card.
    virtual CardRows FaceRows() const { return {}; }

    /// An interface string, with some card icons where its "{ICONS}" stands.
    static CardRows TextRow(std::string_view id, int cardIcons = 0);

    /// The action's own token as an icon, `count` times.
    ParsedCardDisplay IconRow(int count) const { return {.icon = IconType(), .c = count}; }

    /// The interface string with "{QUANTITY}" filled in.
    std::string QuantityText(std::string_view id) const;
};

template <class Self>
using SpecialAction = ActionOf<Self, AdvCardAction>;

} // namespace ostrel
