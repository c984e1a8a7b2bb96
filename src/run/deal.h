#pragma once

#include "content/card_type.h"

// The rules of the deal, and where its cards lie.
namespace ostrel {

class Hero;
class Ostrel;
class QuestData;

/// What sways a whole deal.
struct DealRules {
    static DealRules For(const QuestData& quest, const Hero& hero, const Ostrel& home, int turn);

    int turn = 0;

    /// The hero hunts both fountains and runes, and gets a room for each.
    bool twoRooms = false;

    /// The way to the pirates is still to be found, and may be in this quest.
    bool pirateMap = false;
};

/// `c` counts from 0 within the deal, whatever the hand held before.
CardType DrawCardType(const DealRules& rules, int c, bool hasmonster);

/// How far from the hero's level a monster's dread or a treasure's glory may be.
int DrawRange(const DealRules& rules, CardType type, bool hasmonster);

constexpr float CardWidth = 300.0f;

/// From one card to the next in a hand of that many. Past seven they overlap.
float HandSpacing(int count);

/// From the middle of the row in which `count` cards are dealt, `spacing` apart.
float DealOffset(int index, int count, float spacing);

} // namespace ostrel
