#pragma once

#include "battle/battle_state.h"
#include "content/card_type.h"
#include "content/locale/qorv_string.h"
#include "home/ostrel_state.h"
#include "run/dungeon_state.h"

namespace ostrel {

enum class Platform;

/// Where a bubble's panel and arrow sit around its target.
enum class PromptAnchor {
    TopLeft,
    TopCentre,
    TopRight,
    LeftCentre,
    RightCentre,
    BottomLeft,
    BottomCentre,
    BottomRight,
    Centre
};

/// A card that a tutorial deals or offers.
struct TutorialCard {
    static void Describe(engine::Schema<TutorialCard>& schema);

    /// In battle, HERO means the hero's deck and any other type the monster's.
    CardType type = CardType::TILE;

    /// "Room:DOORS", "Skill:index", or the asset name of a monster or a treasure.
    std::string cardId;
};

using TutorialCards = std::vector<TutorialCard>;

/// One bubble, or one scripted action, of a tutorial stage.
struct TutorialStep {
    enum class Action {
        None,
        Prompt,
        Deal,
        NavList,
        ShowObjectives,
        FocusOnTile,
        DungeonState,
        DisableUI,
        EnableUI,
        HeroBark,
        HeroExpression,
        Loot,
        EnableExamine,
        DisableExamine,
        EnableCard,
        DisableCard,
        EnableSubmit,
        DisableSubmit,
        AddNav,
        HideCharSheet,
        BattleState,
        ShowHand,
        WaitForBattleState,
        DisableUnhighlight,
        EnableUnhighlight,
        ValidPlacing,
        OstrelState,
        WaitForOstrelState,
        MousePrompt,
        OtherPrompt,
        ClearPrompts,
        ForceHandPlayable,
        ShowButtons,
        FocusOnRoom,
        WaitForDungeonState,
        DeactivateButton,
        ActivateButton,
        DisableCharacterSheetToggle,
        EnableCharacterSheetToggle,
        UnlockInput,
        CompleteDungeonTutorial,
        EnableCarosel,
        DisableCarosel
    };

    /// What the player must do before the next step is taken.
    enum class AdvanceTrigger { None, Click, PlayCard, EndTurn, PlayBattleCard, Examine, Time, Ostrel };

    /// What a bubble points at.
    enum class AnchorTo {
        None,
        Hand,
        Card,
        BattleCard,
        Hero,
        Monster,
        Tile,
        Objective,
        Trait,
        EndTurn,
        Coord,
        CharSheet,
        IconLane,
        Favour,
        Gold,
        Explore,
        Room,
        Expand,
        FirstDungeon,
        QuestHero,
        EnterDungeonButton,
        SkipLootButton,
        LoseCard,
        GainCard,
        EquipLootButton
    };

    /// Places the bubble differently on one platform. An empty id or size keeps the step's own.
    struct AnchorOverride {
        static void Describe(engine::Schema<AnchorOverride>& schema);

        Platform platform{};
        PromptAnchor anchor = PromptAnchor::TopLeft;
        std::string anchorToId;
        engine::Vec2 size{};
    };

    using AnchorOverrides = std::vector<AnchorOverride>;

    static void Describe(engine::Schema<TutorialStep>& schema);

    Action action = Action::None;
    PromptAnchor anchor = PromptAnchor::TopLeft;
    QorvText text;
    AdvanceTrigger advanceTrigger = AdvanceTrigger::None;
    std::string advanceTriggerId;

    /// Whether the trigger also hides the bubble.
    bool advanceDismiss = true;
    AnchorTo anchorTo = AnchorTo::None;

    /// The argument of the target or of the action.
    std::string anchorToId;
    bool highlight = false;
    engine::Vec2 size{};

    // Both count from the start of the step.
    float advanceDelay = 0.0f;
    float executionDelay = 0.0f;

    engine::Vec2 coords{};
    DungeonState dungeonState = DungeonState::None;
    OstrelState ostrelState = OstrelState::None;
    BattleState battleState = BattleState::None;
    Expression expression = Expression::Happy;
    AnchorOverrides anchorOverrides;
    TutorialCards cards;
};

using TutorialSteps = std::vector<TutorialStep>;

} // namespace ostrel
