#pragma once

namespace ostrel {

/// The states of a quest run. Tutorial stages name them too.
enum class DungeonState {
    None,
    Setup,
    FirstLoot,
    NewTurn,
    BossTurnChat,
    DealCards,
    PlayCards,
    Favouring,
    PlayingCard,
    EmptyHand,
    HeroMove,
    Battle,
    PostBattle,
    Loot,
    PostLoot,
    CollectTreasure,
    CollectTreasureComplete,
    CollectFountain,
    Arrive,
    BossPostBattleChat,
    BossMove,
    BossBattle,
    DreadInit,
    DreadEffects,
    DreadBattle,
    PostDreadBattle,
    DreadLoot,
    TimerEffects,
    EndOfTurn,
    GameOver,
    CollectFavour,
    FavourOpen,
    DeckDisplay,
    DreadCollectFavour,
    Exiting
};

} // namespace ostrel
