/*
 * Pins down the static tables of rooms and fountains and the stored form of a run. Door sets are
 * checked through their text names, so one string covers both which sets come back and in what
 * order. The random fountain test seeds the shared generator first, and the snapshot test compares
 * whole JSON text, then reads the same text back.
 */
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "map/room_data.h"
#include "run/dunegeon_session.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using Exits = RoomData::Exits;
using Fountain = FountainData::Name;
using enum ValidExit::Type;

// Tests for an empty result rather than a first index, so the separator goes only between names
// and an empty span gives an empty string.
std::string Names(std::span<const Exits> sets, std::string_view separator) {
    std::string names;
    for (const Exits exits : sets) {
        names += fmt::format("{}{}", names.empty() ? "" : separator, engine::EnumName(exits));
    }
    return names;
}

// A side that is not mentioned, or is Open, rules nothing out: N as Door with E as Open keeps all
// eight sets that contain N. Contradictory entries for one side leave nothing. The last case gives
// no type and still fits nothing, so such an entry shuts its side; as Door it would have let NESW
// through.
TEST(RoomData, ListsTheDoorSetsThatFitInTheTablesOrder) {
    const std::pair<std::vector<ValidExit>, const char*> cases[] = {
        {{}, "N E S W NS EW NE NW ES SW NEW NES NSW ESW NESW"},
        {{{Exits::N, Door}, {Exits::E, Open}}, "N NS NE NW NEW NES NSW NESW"},
        {{{Exits::W, Door}, {Exits::S, Blocked}}, "W EW NW NEW"},
        {{{Exits::N, Door}, {Exits::N, Blocked}}, ""},
        {{{Exits::N}, {Exits::E}, {Exits::S}, {Exits::W}}, ""},
    };
    for (const auto& [constraints, fitting] : cases) {
        EXPECT_EQ(Names(RoomData::GetValidExitsFromList(constraints), " "), fitting);
    }
}

TEST(RoomData, TurningTheDrawnPictureGivesEachDoorSet) {
    constexpr Exits Drawn[] = {Exits::N, Exits::NS, Exits::NE, Exits::NEW, Exits::NESW};

    for (const Exits exits : RoomData::ALL_EXITS) {
        const RoomData room{exits};
        SCOPED_TRACE(engine::EnumName(exits));
        EXPECT_EQ(Names(RoomData::GetAllExits(exits), ""), engine::EnumName(exits));
        EXPECT_EQ(std::ranges::count(RoomData::ValidTypeExits(RoomData::ShapeOf(exits)), exits), 1);
        // The final remainder turns 360 back into 0 for an unrotated room, and a rotation of 90
        // gives 270. EW is held to a flat 90 instead.
        EXPECT_EQ(room.GUIRotation(), exits == Exits::EW ? 90 : (360 - room.Rotation()) % 360);

        for (const Exits door : RoomData::GetAllExits(Drawn[static_cast<int>(RoomData::ShapeOf(exits))])) {
            // Relies on the value of a single side being its index in Sides. Adding 4 keeps the
            // sum from going negative: door 0 at a rotation of 270 gives (0 + 4 - 3) % 4 = 1.
            const Exits turned = RoomData::Sides[(static_cast<int>(door) + 4 - room.Rotation() / 90) % 4];
            EXPECT_TRUE(RoomData::HasDoor(exits, turned));
            EXPECT_EQ(std::ranges::count(room.GetNeighbourExits(), RoomData::Opposite(turned)), 1);
        }
    }
}

TEST(RoomData, EachStyleDealsItsShapedAndUnreservedRooms) {
    // Each row holds the number of all names, then the drawable ones per shape in the order of
    // Shapes. The second may add up to less: Stone has 35 names but 6 + 7 + 5 + 6 + 8 = 32 to draw
    // from.
    const std::tuple<DungeonStyle, std::size_t, std::vector<std::size_t>> cases[] = {
        {DungeonStyle::Stone, 35, {6, 7, 5, 6, 8}}, {DungeonStyle::Jungle, 28, {5, 4, 4, 6, 7}},
        {DungeonStyle::Mines, 27, {5, 4, 4, 5, 7}}, {DungeonStyle::Pirate, 42, {5, 5, 5, 5, 7}},
        {DungeonStyle::Snow, 42, {5, 5, 5, 5, 7}},  {DungeonStyle::Ostrel, 53, {0, 0, 0, 0, 0}},
    };
    for (const auto& [style, names, expected] : cases) {
        std::vector<std::size_t> drawable;
        for (const RoomData::NamedType shape : RoomData::Shapes) {
            drawable.push_back(RoomData::GetDrawableNames(style, shape).size());
        }
        EXPECT_EQ(drawable, expected);
        EXPECT_EQ(RoomData::GetNames(style).size(), names);
    }
    EXPECT_EQ(RoomData::GetStyleAtlasName(static_cast<DungeonStyle>(6)), std::nullopt);
}

TEST(Fountains, AHunterFindsGoodOnesMoreOften) {
    const auto goodIn2000 = [](bool good, bool bad, bool hunter) {
        int found = 0;
        for (int draw = 0; draw < 2000; ++draw) {
            // Counts on the enum order, with every good fountain at Power or above and None and
            // the bad ones below it.
            found += FountainData::GetRandomFountain(good, bad, hunter) >= Fountain::Power ? 1 : 0;
        }
        return found;
    };

    // With a fixed seed the draws repeat from run to run. The expected shares are 60 percent good
    // without the trait and 80 percent with it, and 70 is over three standard deviations in both.
    engine::Rng().Seed(1);
    EXPECT_NEAR(goodIn2000(true, true, false), 1200, 70);
    EXPECT_NEAR(goodIn2000(true, true, true), 1600, 70);
    EXPECT_EQ(goodIn2000(true, false, false), 2000);
    EXPECT_EQ(goodIn2000(false, true, true), 0);
    EXPECT_EQ(FountainData::GetRandomFountain(false, false, true), Fountain::None);
}

TEST(Fountains, SpritesAreNamedForStyleAndTemper) {
    const auto name = FountainData::GetFountainSpriteName;
    EXPECT_EQ(name(Fountain::Power, DungeonStyle::Jungle, {.colour = true}),
              "Fountain_Jungle_Yellow_large_colour");
    // Inverting swaps the temper's colour, so Decay turns from red to yellow. Stone adds no style
    // to the name, and Pirate is written as Pirates.
    EXPECT_EQ(name(Fountain::Decay, DungeonStyle::Stone, {.invert = true}), "Fountain_Yellow_large_white");
    EXPECT_EQ(name(Fountain::Decay, DungeonStyle::Pirate, {}), "Fountain_Pirates_Red_large_white");
    EXPECT_EQ(name(Fountain::None, DungeonStyle::Snow, {}), std::nullopt);
}

TEST(RunSnapshot, IsStoredUnderItsFixedKeys) {
    const DunegeonSession session{
        .initiated = true, .heroPos = {1.0f, -2.0f}, .layout = {{1, -2, {Exits::NW, "BedsCorner"}}}};
    // Key names, their order and the written defaults are all part of the comparison. Exits are
    // stored as a number, 9 for NW, so renumbering that enum would change what stored runs mean.
    const std::string stored =
        R"({"initiated":true,"heroId":"","level":0,"equipment":[],"heroPos":{"x":1.0,"y":-2.0},"blessingGrp":0,)"
        R"("questId":"","isRematch":false,"turn":0,"layout":[{"x":1,"y":-2,"tile":{"exits":9,"roomName":"BedsCorner"},)"
        R"("monsterId":"","treasureId":"","fountain":0,"favour":false,"explored":false,"hostage":"","spawnTimer":0}],)"
        R"("turnLimit":0,"turnTimer":0,"gold_map":0,"gold_monsters":0,"gold_loot":0,"snowman_gold":0.0,)"
        R"("monstersDefeated":0})";

    EXPECT_EQ(engine::ToJson(session), stored);
    EXPECT_EQ(engine::FromJson<DunegeonSession>(stored), session);
}

} // namespace
} // namespace ostrel
