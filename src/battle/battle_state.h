#pragma once

namespace ostrel {

/// The steps of a battle. A turn runs from NewTurn to EndTurn.
enum class BattleState {
    None,
    Setup,
    PostSetup,
    NewTurn,
    NewTurnSpecials,
    CheckEffects,
    ExecuteEffect,
    PostEffects,
    MonsterPlay,
    HeroShowHand,
    HeroPlay,
    Favouring,
    HeroPlayed,
    Replace,
    ReplaceDiscard,
    ReplaceReplace,
    PreCalculate,
    PreQuick,
    Quick,
    ResolveQuick,
    QuickSpecials,
    PostQuick,
    PreDefend,
    Defend,
    ResolveDefend,
    DefendSpecials,
    PostDefend,
    PreAttack,
    Attack,
    ResolveAttack,
    AttackSpecials,
    PostAttack,
    RoundComplete,
    EvolvePlayed,
    DiscardPlayed,
    EndTurn,
    GameOver
};

/// The moments of a turn at which traits may act.
enum class SpecialsStage {
    NewTrun,
    PostEffects,
    PostCalc,
    FinalCalc,
    PostQuick,
    PostDefend,
    PostAttack,
    EndTurn
};

} // namespace ostrel
