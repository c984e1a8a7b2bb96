/*
 * Copies what a dungeon tile knows about itself into a set of text labels. UpdateDebug fills the
 * general labels on each call and hands over to ShowScore only for a connected tile. Rows that
 * don't apply are switched off rather than emptied, so a hidden label may hold text from an
 * earlier call.
 */
#include "devtools/tile_debug.h"

#include "engine/text/label.h"
#include "map/dungeon_tile.h"
#include "map/layout_tile.h"

namespace ostrel {

static const engine::Registration<TileDebug> registration;

namespace {

// Prints the fewest digits that read back as the same float, so 0.1f shows as 0.1.
void ShowNumber(engine::Label& label, float number) {
    label.SetText(fmt::format("{}", number));
}

void ShowFlag(engine::Label& label, bool flag) {
    label.SetText(flag ? "True" : "False");
}

// Joins the names in the order of RoomData::Sides with nothing between them; a tile without
// neighbours gives an empty text.
std::string SidesWithNeighbours(const DungeonTile& tile) {
    std::string letters;
    for (const RoomData::Exits side : RoomData::Sides) {
        if (tile.HasNeighbour(side)) {
            letters += engine::EnumName(side);
        }
    }
    return letters;
}

} // namespace

void TileDebug::Describe(engine::Schema<TileDebug>& schema) {
    schema.Required("title", &TileDebug::title);
    schema.Required("x", &TileDebug::x);
    schema.Required("y", &TileDebug::y);
    schema.Required("exits", &TileDebug::exits);
    schema.Required("connectedExits", &TileDebug::connectedExits);
    schema.Required("connected", &TileDebug::connected);
    schema.Required("explored", &TileDebug::explored);
    schema.Required("objective", &TileDebug::objective);
    schema.Required("distance", &TileDebug::distance);
    schema.Required("treasure", &TileDebug::treasure);
    schema.Required("monster", &TileDebug::monster);
    schema.Required("monstersBetween", &TileDebug::monstersBetween);
    schema.Required("unexplored", &TileDebug::unexplored);
    schema.Required("fountain", &TileDebug::fountain);
    schema.Required("favorRune", &TileDebug::favorRune);
    schema.Required("score", &TileDebug::score);
    schema.Required("pathPosition", &TileDebug::pathPosition);
    schema.Required("pathVars", &TileDebug::pathVars);
    schema.Required("age", &TileDebug::age);
    schema.Required("lastVisit", &TileDebug::lastVisit);
}

void TileDebug::UpdateDebug(const DungeonTile& tile) {
    // A tile may have no room behind it. Title and exits are then still written, so that nothing
    // stays from a room shown before.
    const LayoutTile* room = tile.Data();
    title->SetText(room != nullptr ? room->tile.roomName : "highlight");
    exits->SetText(room != nullptr ? std::string(engine::EnumName(room->tile.exits)) : "");

    x->SetText(std::to_string(tile.X()));
    y->SetText(std::to_string(tile.Y()));
    connectedExits->SetText(SidesWithNeighbours(tile));
    ShowFlag(*explored, tile.IsExplored());
    ShowFlag(*connected, tile.IsConnected());
    ShowNumber(*age, tile.Age());
    lastVisit->SetText(std::to_string(tile.lastVisited));

    // The first parent is the label's row, the second the one that all score rows share, so this
    // one switch shows or hides the whole group. Moving the distance label to another depth would
    // switch the wrong node.
    distance->Self().Parent()->Parent()->SetActive(tile.IsConnected());
    if (tile.IsConnected()) {
        ShowScore(tile);
    }
}

void TileDebug::ShowScore(const DungeonTile& tile) {
    const TileScore& terms = tile.ScoreTerms();
    ShowNumber(*distance, terms.scoreHeroDistance);
    ShowNumber(*treasure, terms.scoreTreasureValue);
    ShowNumber(*objective, terms.scoreObjectiveValue);
    ShowNumber(*monster, terms.scoreMonsterValue);
    ShowNumber(*unexplored, terms.scoreUnexploredValue);
    ShowNumber(*fountain, terms.scoreFountainValue);
    ShowNumber(*favorRune, terms.scoreFavorRuneValue);
    ShowNumber(*score, tile.Score());

    // Monsters on the way cost nothing in the score.
    ShowNumber(*monstersBetween, 0.0f);

    // A negative position means that the tile isn't on the path; 0 is on it. Both rows follow this
    // flag, while their texts are set either way.
    const bool onPath = tile.PathPosition() >= 0;
    pathPosition->Self().Parent()->SetActive(onPath);
    pathVars->Self().Parent()->SetActive(onPath);
    pathPosition->SetText(std::to_string(tile.PathPosition()));
    pathVars->SetText(tile.PathVars());
}

} // namespace ostrel
