/*
 * Holds the picture names of six styles and tells which exist, which may be dealt and what shape
 * they have. Styles ties a style to its atlas, its mask and two name lists; the lookups by style
 * go through ArtOf and give an empty result for a style without a row. A picture's shape is not
 * stored but read from its name by ShapeOf, on which GetDrawableNames relies, so a change of
 * spelling can change where a picture turns up.
 */
#include "map/room_data.h"

#include <algorithm>

namespace ostrel {

namespace {

using Name = std::string_view;

// Order and number matter as well as spelling: a floor plan picks by index among the drawable
// names of a shape, so adding, removing or moving one can change the pictures of existing plans.
// With a seventh drawable end, a cell whose sum is 9 would go from index 3 to index 2.
constexpr Name StoneNames[] = {
    "BedsCorner",     "BridgeStraight", "CagesStraight",   "CarpetCross", "CarpetStraight", "CaveCorner",
    "ChasmStraight",  "ChasmTee",       "CircleStraight",  "CollapseTee", "CrushedCorner",  "CurvedCorner",
    "FatCross",       "GrateEnd",       "HatchCross",      "HatchTee",    "HoleCross",      "LargeEnd",
    "PitTee",         "RackEnd",        "RegularStraight", "RegularTee",  "RoundEnd",       "RubbleEnd",
    "RubbleStraight", "SemiTee",        "SkeletonCross",   "StepsCross",  "ThinCross",      "ThroneCorner",
    "WaterfallEnd",   "WellCross",      "BigDoorEnd",      "StairsEnd",   "CavernEnd"};
// An entry repeats the whole name from the list above. These three are ends, so without this list
// they would join the six that can be dealt.
constexpr Name StoneExcludeNames[] = {"BigDoorEnd", "StairsEnd", "CavernEnd"};

constexpr Name JungleNames[] = {
    "BridgeStraight", "CircleCross", "CircleTee",     "IdolCorner",    "IdolCross",     "NarrowEnd",
    "OffsetCross",    "PavedCorner", "PavedCross",    "PavedEnd",      "PavedStraight", "PavedTee",
    "PlainCorner",    "PlainCross",  "PlainStraight", "PlainTee",      "StepsStraight", "StepsTee",
    "TotemTee",       "TreeCross",   "TreeEnd",       "VillageCorner", "VillageCross",  "VillageEnd",
    "VillageTee",     "WideEnd",     "EntranceEnd",   "TrailEnd"};
// Both are ends; NarrowEnd, PavedEnd, TreeEnd, VillageEnd and WideEnd stay drawable.
constexpr Name JungleExcludeNames[] = {"EntranceEnd", "TrailEnd"};

constexpr Name MinesNames[] = {
    "BouldersEnd",     "PitsEnd",        "StoreEnd",       "TavernEnd",          "CartEnd",
    "RegularStraight", "BucketStraight", "BridgeStraight", "BarrowRailStraight", "BoxCorner",
    "RailCorner",      "MessCorner",     "PitGearCorner",  "RegularTee",         "RailTee",
    "SupplyTee",       "PitTee",         "BoulderTee",     "RegularCross",       "PillarCross",
    "BridgeCross",     "PitCross",       "RailCross",      "JunkCross",          "BoxesCross",
    "BigStoreEnd",     "OfficeEnd"};
// Names are compared whole, so BigStoreEnd does not hold back StoreEnd, which stays drawable.
constexpr Name MinesExcludeNames[] = {"BigStoreEnd", "OfficeEnd"};

// DeadEnd1End has its shape word twice, which makes no difference to the search. MiscWater and X
// have none and count as scenery.
constexpr Name PiratesNames[] = {"EntranceTee",       "DeadEnd1End",       "DeadEnd2End",
                                 "DeadEnd3End",       "DeadEnd4End",       "DeadEnd5End",
                                 "Straight1Straight", "Straight2Straight", "Straight3Straight",
                                 "Straight4Straight", "Straight5Straight", "Corner1Corner",
                                 "Corner2Corner",     "Corner3Corner",     "Corner4Corner",
                                 "Corner5Corner",     "Tee1Tee",           "Tee2Tee",
                                 "Tee3Tee",           "Tee4Tee",           "Tee5Tee",
                                 "Cross1Cross",       "Cross2Cross",       "Cross3Cross",
                                 "Cross4Cross",       "Cross5Cross",       "Cross6Cross",
                                 "Cross7Cross",       "MiscShoreCross",    "MiscShore2",
                                 "MiscShore3",        "MiscWater",         "MiscBoat1",
                                 "MiscBoat2",         "MiscBoat3",         "MiscBoat4",
                                 "MiscBoat5",         "MiscBoat6",         "X",
                                 "BlankCorner",       "BlankTee",          "BlankCross"};
// The ten entries without a shape word would be passed over anyway. The other five, such as
// MiscShoreCross and BlankTee, are kept from being dealt by this list alone.
constexpr Name PiratesExcludeNames[] = {"EntranceTee", "MiscShoreCross", "MiscShore2", "MiscShore3",
                                        "MiscWater",   "MiscBoat1",      "MiscBoat2",  "MiscBoat3",
                                        "MiscBoat4",   "MiscBoat5",      "MiscBoat6",  "X",
                                        "BlankCorner", "BlankTee",       "BlankCross"};

// The names of the Snow style. What the exclusions leave is the same sequence as for Pirate, so a
// plan's unnamed room gets the same picture name in both styles.
constexpr Name GlacierNames[] = {
    "EntranceTee",       "DeadEnd1End",       "DeadEnd2End",       "DeadEnd3End",       "DeadEnd4End",
    "DeadEnd5End",       "Straight1Straight", "Straight2Straight", "Straight3Straight", "Straight4Straight",
    "Straight5Straight", "Corner1Corner",     "Corner2Corner",     "Corner3Corner",     "Corner4Corner",
    "Corner5Corner",     "Tee1Tee",           "Tee2Tee",           "Tee3Tee",           "Tee4Tee",
    "Tee5Tee",           "Cross1Cross",       "Cross2Cross",       "Cross3Cross",       "Cross4Cross",
    "Cross5Cross",       "Cross6Cross",       "Cross7Cross",       "StairsEnd",         "CaveEnd",
    "Pipe1Cross",        "Pipe2Corner",       "Pipe3End",          "MiscPalace1",       "MiscPalace2",
    "MiscPalace3",       "MiscPalace4",       "BlankEnd",          "BlankTee",          "BlankCross",
    "BlankCorner",       "DoorsCorner"};
// Eleven of these have a shape word and would otherwise be dealt; the four MiscPalace names have
// none.
constexpr Name GlacierExcludeNames[] = {"EntranceTee", "StairsEnd",   "CaveEnd",     "Pipe1Cross",
                                        "Pipe2Corner", "Pipe3End",    "MiscPalace1", "MiscPalace2",
                                        "MiscPalace3", "MiscPalace4", "BlankEnd",    "BlankTee",
                                        "BlankCross",  "BlankCorner", "DoorsCorner"};

// Spelled in lower case, while the shape words begin with a capital and the search minds case.
// Even `corner` therefore has no shape, and GetDrawableNames is empty for this style whatever the
// shape.
constexpr Name OstrelNames[] = {"abbey",
                                "accountant",
                                "apothecary",
                                "archeryrange",
                                "armory",
                                "barracks",
                                "bedchamber",
                                "chapel",
                                "corner",
                                "curioshoppe",
                                "entrancehall",
                                "exit",
                                "fletchers",
                                "fountain",
                                "gamesroom",
                                "garden",
                                "graveyard",
                                "hotsprings",
                                "library",
                                "magestower",
                                "poopdeck",
                                "trainingyard",
                                "sauna",
                                "shrine_crone",
                                "shrine_healing",
                                "shrine_trickster",
                                "shrine_warrior",
                                "shrineroom",
                                "smithy",
                                "standingstones",
                                "stones1",
                                "stones2",
                                "stones3",
                                "stones4",
                                "stones5",
                                "storeroom",
                                "tavern",
                                "tent",
                                "theatre",
                                "trophyroom",
                                "wallentrance",
                                "wallentrance_ne",
                                "wallentrance_new",
                                "wallentrance_nw",
                                "wallwindow",
                                "wallwindow_ne",
                                "wallwindow_new",
                                "wallwindow_ns",
                                "wallwindownesw",
                                "window",
                                "witcheshut",
                                "woodworker",
                                "workshop"};

struct StyleArt {
    DungeonStyle style;
    Name atlas;
    Name mask;
    // Views of the arrays above, which last as long as the program, so the spans handed out stay
    // valid.
    RoomData::Names names;
    RoomData::Names excluded;
};

// Searched by the style member, so the rows may stand in any order; a second row for the same
// style would never be reached.
constexpr StyleArt Styles[] = {
    {DungeonStyle::Stone, "StoneTiles", "StoneAlpha", StoneNames, StoneExcludeNames},
    {DungeonStyle::Jungle, "JungleTiles", "JungleAlpha", JungleNames, JungleExcludeNames},
    {DungeonStyle::Mines, "MinesTiles", "MinesAlpha", MinesNames, MinesExcludeNames},
    {DungeonStyle::Pirate, "PiratesTiles", "PiratesAlpha", PiratesNames, PiratesExcludeNames},
    {DungeonStyle::Snow, "SnowTiles", "SnowAlpha", GlacierNames, GlacierExcludeNames},
    {DungeonStyle::Ostrel, "OstrelTiles", "OstrelAlpha", OstrelNames, {}},
};

struct ShapeWord {
    Name word;
    RoomData::NamedType shape;
};

// Tried in this order, and the first word found decides. No name above holds two different words;
// one like EndCross would count as an end.
constexpr ShapeWord ShapeWords[] = {
    {"End", RoomData::NamedType::End},       {"Straight", RoomData::NamedType::Straight},
    {"Corner", RoomData::NamedType::Corner}, {"Tee", RoomData::NamedType::Tee},
    {"Cross", RoomData::NamedType::Cross},
};

const StyleArt* ArtOf(DungeonStyle style) {
    const auto* art = std::ranges::find(Styles, style, &StyleArt::style);
    // The search gives the end pointer when nothing matches; as null, callers can test it before
    // they read a row.
    return art == std::end(Styles) ? nullptr : art;
}

} // namespace

RoomData::Names RoomData::GetNames(DungeonStyle style) {
    const StyleArt* art = ArtOf(style);
    return art ? art->names : Names{};
}

RoomData::Names RoomData::GetExcludeNames(DungeonStyle style) {
    const StyleArt* art = ArtOf(style);
    // Empty for a style without a row and also for Ostrel, which excludes nothing.
    return art ? art->excluded : Names{};
}

std::vector<std::string_view> RoomData::GetDrawableNames(DungeonStyle style, NamedType shape) {
    const Names excluded = GetExcludeNames(style);

    std::vector<Name> drawable;
    for (const Name name : GetNames(style)) {
        // ShapeOf gives no value for scenery, and that never equals a shape, so scenery drops out
        // even if it is not excluded by name. For Mines and Corner the result is BoxCorner,
        // RailCorner, MessCorner and PitGearCorner.
        if (ShapeOf(name) == shape && std::ranges::find(excluded, name) == excluded.end()) {
            drawable.push_back(name);
        }
    }
    return drawable;
}

std::optional<std::string_view> RoomData::GetStyleAtlasName(DungeonStyle style) {
    const StyleArt* art = ArtOf(style);
    return art ? std::optional(art->atlas) : std::nullopt;
}

std::optional<std::string_view> RoomData::GetStyleMaskName(DungeonStyle style) {
    const StyleArt* art = ArtOf(style);
    return art ? std::optional(art->mask) : std::nullopt;
}

// FloorPlan takes a missing shape as the sign of scenery, which it accepts without doors. A shape
// word in the name, as in MiscShoreCross, means that the drawing must give the room a door.
std::optional<RoomData::NamedType> RoomData::ShapeOf(std::string_view roomName) {
    for (const auto& [word, shape] : ShapeWords) {
        if (roomName.find(word) != Name::npos) {
            return shape;
        }
    }
    return std::nullopt;
}

} // namespace ostrel
