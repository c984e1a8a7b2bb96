#pragma once

namespace ostrel {

/// The states of the home screen. Tutorial stages name them too.
enum class OstrelState {
    None,
    Setup,
    CheckJournal,
    MissingRooms,
    CheckPlayCards,
    PlayCards,
    PlayingCard,
    CheckHires,
    HirePoster,
    CheckOstrelUnlocks,
    HeroCustomise,
    Idle,
    Map,
    MapAdventure,
    Expand,
    ExpandDetails,
    ExpandDetailsExamine,
    Wendrakes,
    WendrakesDetails,
    Graveyard,
    GraveyardDetails,
    Journal,
    TrophyRoom,
    Encyclopedia,
    Credits,
    MonsterDetails,
    NoHeroes,
    Exiting
};

} // namespace ostrel
