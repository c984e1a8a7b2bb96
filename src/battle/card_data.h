#pragma once

#include "battle/actions/card_action.h"
#include "interaction/audio/sfx_events.h"

namespace ostrel {

/// One effect of a card, with the actions that follow when it succeeds. A set without those is authored as
/// the bare action, and an action without a `type` is a `BasicCardAction`.
struct CardActionSet {
    static void Describe(engine::Schema<CardActionSet>& schema);

    /// Copies the actions for one use by a fighter, taking the fallback of any that would not work on its
    /// target.
    CardActionSet Clone(BattleEntity* entity) const;

    CardActionPtr action;
    std::vector<CardActionPtr> resultActions;
};

/// A battle card as it is authored.
struct CardData : engine::Record {
    static void Describe(engine::Schema<CardData>& schema);

    std::string Description() const { return EvolvedDescription(actions); }
    std::string EvolvedDescription(const CardActionSets& evoActions) const;

    QorvString cardTitle;
    int fontSize = 22;

    /// The interface string of a card whose actions have nothing to say.
    std::string defaultDescriptionStringID;

    /// Without it, every action has a row of the face to itself.
    std::optional<std::vector<int>> actionsPerRow;
    CardActionSets actions;

    /// What each step of growth adds to the first action.
    std::vector<std::shared_ptr<const BasicCardAction>> evolutions;
    std::vector<engine::Vec2> overrideStickerLocations;
    SFXEventSpecialAttacks attackOverrideSound = SFXEventSpecialAttacks::None;
};

} // namespace ostrel
