/*
 * Decides what each dealt card is and where it lies. DealRules::For condenses quest, hero and home
 * into flags, which DrawCardType and DrawRange then read card by card; the remaining functions are
 * plain layout arithmetic.
 */
#include "run/deal.h"

#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "content/quests/region_data.h"
#include "engine/core/random.h"
#include "home/model/ostrel.h"

namespace ostrel {

namespace {

constexpr int PirateAdventure = 21;
constexpr int LooseHand = 7;
constexpr int HandWidth = 2100;

// The repeats are the odds: three entries in seven are TILE, three MONSTER and one TREASURE.
constexpr std::array Pool{CardType::TILE,    CardType::TILE,    CardType::TILE,    CardType::MONSTER,
                          CardType::MONSTER, CardType::MONSTER, CardType::TREASURE};

} // namespace

DealRules DealRules::For(const QuestData& quest, const Hero& hero, const Ostrel& home, int turn) {
    const bool farEnough =
        quest.questIndex() >= 1 || (quest.adventure && quest.adventure->Id() > PirateAdventure);
    return {.turn = turn,
            .twoRooms = hero.HasTrait(Trait::FountainHunter) && hero.HasTrait(Trait::RuneHunter),
            .pirateMap = quest.style == DungeonStyle::Jungle && !home.PiratesUnlocked() && farEnough};
}

CardType DrawCardType(const DealRules& rules, int c, bool hasmonster) {
    if (c == 0) {
        return CardType::TILE;
    }

    if (c == 1) {
        if (rules.pirateMap && rules.turn == 0) {
            return CardType::MAP;
        }
        return rules.twoRooms ? CardType::TILE : CardType::MONSTER;
    }

    // From the third card on, a hand without a monster gets one. With `twoRooms` the second card
    // was a tile, so the third makes up for it.
    if (!hasmonster || (c == 2 && rules.twoRooms)) {
        return CardType::MONSTER;
    }
    return Pool[engine::Rng().Range(0, static_cast<int>(Pool.size()))];
}

int DrawRange(const DealRules& rules, CardType type, bool hasmonster) {
    return rules.turn != 0 && (hasmonster || type != CardType::MONSTER) ? 1 : 0;
}

float HandSpacing(int count) {
    // Whole-number division: up to seven cards lie 300 apart, eight 262, ten 210.
    const int packed = HandWidth / std::max(count, LooseHand);
    return static_cast<float>(packed);
}

float DealOffset(int index, int count, float spacing) {
    // Three cards 300 apart lie at -300, 0 and 300.
    return spacing * (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1));
}

} // namespace ostrel
