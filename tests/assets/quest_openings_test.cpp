#include "assets/campaign.h"

#include "content/quests/region_data.h"
#include "engine/core/random.h"
#include "interaction/tutorial/tutorial_stage.h"
#include "map/dungeon_tile.h"
#include "map/sides.h"
#include "run/deal.h"
#include "run/dungeon_state_manager.h"
#include "support/run_size.h"
#include "support/test_map.h"

namespace ostrel {
namespace {

using engine::Int2;
using Exits = RoomData::Exits;

constexpr int OpeningTurns = 3;
constexpr int PlaysPerTurn = 3;
constexpr int Horizon = 12;

/// The rooms that a quest's own lesson deals on a turn, and the cell it holds the first of them to.
struct FixedDeal {
    std::vector<std::string> rooms;
    Int2 cell{};
};

std::optional<FixedDeal> FixedDealOf(const QuestData& quest, int turn) {
    for (const auto& stage : quest.tutorialStages) {
        if (stage->type != TutorialStage::StageType::DungeonTurn || stage->index != turn) {
            continue;
        }

        FixedDeal deal;
        bool held = false;
        for (const TutorialStep& step : stage->steps) {
            if (step.action == TutorialStep::Action::Deal) {
                for (const TutorialCard& card : step.cards) {
                    if (card.type == CardType::TILE) {
                        deal.rooms.push_back(card.cardId);
                    }
                }
            }
            if (step.action == TutorialStep::Action::ValidPlacing && !held) {
                deal.cell = Int2(step.coords);
                held = true;
            }
        }
        if (!deal.rooms.empty()) {
            return deal;
        }
    }
    return std::nullopt;
}

bool HasRoom(const TestMap& map, Int2 at) {
    return map->getTileAt(at.x, at.y, true) != nullptr;
}

/// An empty cell inside the limits that a connected room opens onto; some room always fits there.
bool IsFreeDoor(DungeonTile& cell) {
    return std::ranges::any_of(RoomData::ALL_EXITS, [&](Exits exits) { return cell.CanFitTile(exits); });
}

std::vector<DungeonTile*> FreeDoors(const TestMap& map) {
    std::vector<DungeonTile*> free;
    std::ranges::copy_if(map->Highlights(), std::back_inserter(free),
                         [](DungeonTile* cell) { return IsFreeDoor(*cell); });
    return free;
}

/// Whether a room with these doors set there leaves the way open, so far as the player can see it: another
/// free door stays, or the room opens one of its own.
bool KeepsAWay(const TestMap& map, const DungeonTile& cell, Exits exits) {
    const std::vector<DungeonTile*> free = FreeDoors(map);
    if (std::ranges::any_of(free, [&](const DungeonTile* other) { return other != &cell; })) {
        return true;
    }
    return std::ranges::any_of(RoomData::GetAllExits(exits), [&](Exits side) {
        const Int2 at = cell.coords() + StepTo(side);
        return map->IsInLimits(at.x, at.y) && !HasRoom(map, at);
    });
}

/// The authored rooms that are joined, or that rooms laid from a free door through empty cells could join.
std::set<const DungeonTile*> ReachableRooms(const TestMap& map) {
    std::set<const DungeonTile*> reached;
    std::set<std::pair<int, int>> seen;
    std::vector<Int2> waiting;
    for (const DungeonTile* cell : FreeDoors(map)) {
        waiting.push_back(cell->coords());
        seen.insert({cell->X(), cell->Y()});
    }

    while (!waiting.empty()) {
        const Int2 at = waiting.back();
        waiting.pop_back();
        for (const Exits side : RoomData::Sides) {
            const Int2 next = at + StepTo(side);
            if (const DungeonTile* room = map->getTileAt(next.x, next.y, true)) {
                if (RoomData::HasDoor(room->Data()->tile.exits, Opposite(side))) {
                    reached.insert(room);
                }
                continue;
            }
            const bool near = std::max(std::abs(next.x), std::abs(next.y)) < Horizon;
            if (near && map->IsInLimits(next.x, next.y) && seen.insert({next.x, next.y}).second) {
                waiting.push_back(next);
            }
        }
    }

    for (const DungeonTile* cell : map->AllTiles()) {
        if (cell->IsNonTempConnected()) {
            reached.insert(cell);
        }
    }

    // A room joins the rooms that a door of either leads into.
    for (std::vector<const DungeonTile*> joining(reached.begin(), reached.end()); !joining.empty();) {
        const DungeonTile* room = joining.back();
        joining.pop_back();
        for (const Exits side : RoomData::Sides) {
            const Int2 next = room->coords() + StepTo(side);
            const DungeonTile* other = map->getTileAt(next.x, next.y, true);
            const bool linked =
                other != nullptr && (RoomData::HasDoor(room->Data()->tile.exits, side) ||
                                     RoomData::HasDoor(other->Data()->tile.exits, Opposite(side)));
            if (linked && reached.insert(other).second) {
                joining.push_back(other);
            }
        }
    }
    return reached;
}

/// Where an authored room stands that no room laid from here could join, or nothing.
std::string CutOffRoom(const TestMap& map, const QuestData& quest) {
    const std::set<const DungeonTile*> reachable = ReachableRooms(map);
    for (const DungeonTile* cell : map->AllTiles()) {
        const bool isAuthored = cell->Data() != nullptr && quest.GetTileAt(cell->X(), cell->Y());
        if (isAuthored && RoomData::ShapeOf(cell->Data()->tile.roomName) && !reachable.contains(cell)) {
            return fmt::format("{}, {}", cell->X(), cell->Y());
        }
    }
    return "";
}

void Lay(DungeonTile& cell, const LayoutTile& room) {
    cell.Dungeon()->ClearTileTemps();
    cell.Dungeon()->SetPlacingTile(nullptr);
    cell.SetTile(room, false);
    cell.Dungeon()->DirtyExits();
}

/// The rooms of a turn's hand: the lesson's own where it deals them, else a deal as the run makes it.
std::vector<LayoutTile> Hand(TestMap& map, const std::optional<FixedDeal>& fixed, int turn) {
    std::vector<LayoutTile> rooms;
    if (fixed) {
        for (const std::string& id : fixed->rooms) {
            rooms.push_back(map->DrawNamedTileById(id));
        }
        return rooms;
    }

    const DealRules rules{.turn = turn};
    bool hasMonster = false;
    for (int place = 0; place < DungeonStateManager::HAND_SIZE; ++place) {
        const CardType type = DrawCardType(rules, place, hasMonster);
        hasMonster = hasMonster || type == CardType::MONSTER;
        if (type == CardType::TILE) {
            rooms.push_back(map->DrawRandomTile(place));
        }
    }
    return rooms;
}

/// Plays the first turns of a quest as a player who lays every room that fits, where the dice say, but keeps
/// back a room that would plainly shut the last way on. Returns what went wrong, or nothing: a turn without a
/// room that fits, or an authored room cut off before the player has chosen where any room goes.
std::string PlayOpening(const std::shared_ptr<const QuestData>& quest, bool lessons) {
    TestMap map(quest);
    map.PutHero(*map->StartingTile());
    engine::Random& rng = engine::Rng();

    if (const std::string cut = CutOffRoom(map, *quest); !cut.empty()) {
        return fmt::format("the room at {} is cut off from the start", cut);
    }

    bool chosen = false;
    for (int turn = 0; turn < OpeningTurns; ++turn) {
        map.turn = turn;
        const std::optional<FixedDeal> fixed = lessons ? FixedDealOf(*quest, turn) : std::nullopt;
        map.forcedCell = fixed ? fixed->cell : Int2{};

        int plays = 0;
        bool fitted = false;
        for (const LayoutTile& room : Hand(map, fixed, turn)) {
            const std::vector<DungeonTile*> offered = map->GetValidHighlights(room.tile.exits);
            fitted = fitted || !offered.empty();
            if (offered.empty() || plays == PlaysPerTurn) {
                continue;
            }

            // A lesson's room goes where the lesson says, whatever it shuts.
            std::vector<DungeonTile*> open;
            std::ranges::copy_if(offered, std::back_inserter(open), [&](DungeonTile* cell) {
                return fixed || KeepsAWay(map, *cell, room.tile.exits);
            });
            if (!open.empty()) {
                Lay(*rng.Pick(open), room);
                ++plays;
            }
        }
        if (!fitted) {
            return fmt::format("no room of turn {} fits", turn);
        }

        // Once the player has chosen where rooms go, cutting a room off was the player's choice.
        chosen = chosen || !fixed;
        if (const std::string cut = chosen ? "" : CutOffRoom(map, *quest); !cut.empty()) {
            return fmt::format("after turn {} the room at {} is cut off", turn, cut);
        }
    }
    return "";
}

TEST_F(Campaign, EveryQuestOpensOntoRoomsThatFitAndLeadToItsOwnRooms) {
    for (const auto& region : catalogue.Regions()) {
        for (const auto& adventure : region->adventures) {
            for (const auto& quest : adventure->quests) {
                for (const bool lessons : {true, false}) {
                    if (lessons && quest->tutorialStages.empty()) {
                        continue;
                    }

                    for (int seed = 0; seed < RunSize(20, 500); ++seed) {
                        engine::Rng().Seed(seed);
                        const std::string fault = PlayOpening(quest, lessons);
                        stage.Step();
                        if (!fault.empty()) {
                            ADD_FAILURE() << quest->AssetName() << (lessons ? " with its lessons" : "")
                                          << ", seed " << seed << ": " << fault;
                            break;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace ostrel
