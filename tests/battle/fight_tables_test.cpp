/*
 * Tables of short battles that pin down the combat rules, each row giving a name, the hero's side,
 * the monster's side and the healths expected as hero, then monster. The helpers below build the
 * sides, and ExpectFights plays every row of its table. A row passes on totals alone, so the
 * numbers are chosen to make a wrong rule end in a different sum. When a rule changes, work its
 * rows out again by hand.
 */
#include "duel.h"

// Both sides start with 10 hearts unless a case says otherwise.
namespace ostrel {
namespace {

using enum Trait;

// The heal has no quantity of its own: the condition supplies it, so 3 damage dealt heals 3. What
// is counted depends on the acts placed before it on the card.
const Act HealPerHit = Basic("Heal", "quantityCondition damageDealt, iconTarget Self");
const Act HealPerBlock = Basic("Heal", "quantityCondition damageBlocked, iconTarget Self");

// One card holding all the given acts, so everything in it resolves in the same turn. Use it when
// acts must meet each other, such as a block and a heal that counts it.
Side Plays(TestCard card, std::vector<Trait> traits = {}, int health = 10) {
    return {.cards = {std::move(card)}, .traits = std::move(traits), .health = health};
}

// One card for each turn, in order. An empty card `{}` does nothing but still uses its turn up,
// which is how rows let a round pass before the act they test.
Side InTurn(std::vector<TestCard> cards, std::vector<Trait> traits = {}, int health = 10) {
    return {.cards = std::move(cards), .traits = std::move(traits), .health = health};
}

// Adds `damage` to a later attack of the given type. With `rounds` 0 it waits as long as needed;
// otherwise it lapses, and 1 is already gone by the following turn.
Act Next(std::string_view type, int damage, int rounds) {
    return Special("NextAttack", fmt::format("damageType {}, damage {}, rounds {}", type, damage, rounds));
}

// A block takes damage off attacks of its own kind, and what is left of it meets the next attack.
// Quantity 0 stands for a block without limit, not for one that stops nothing.
TEST(Fights, BlocksStopWhatMatchesThem) {
    const Act stare = Basic("Attack", "damageType Special, damage 2");

    // Two blocks of 2 against two hits of 3: the first hit takes 2 from one block and 1 from the
    // other, the second hit meets the last 1, and 2 land, so 10 becomes 8. Had the rest of the
    // second block been dropped, 3 would land. The limitless physical block stops 4 and 2 but lets
    // the spell's 1 through.
    ExpectFights({
        {"no block", Plays({Hit(2)}), Plays({Spell(3)}), {7, 8}},
        {"too small a block", Plays({Block("Physical", 3)}), Plays({Hit(5)}), {8, 10}},
        {"the wrong kind", Plays({Block("Physical", 3)}), Plays({Spell(2)}), {8, 10}},
        {"magical block", Plays({Spell(3)}), Plays({Block("Magical", 2)}), {10, 9}},
        {"any block is shared by two attacks", Plays({Block("Any", 3)}), Plays({Spell(2), Hit(2)}), {9, 10}},
        {"a second block keeps its rest",
         Plays({Block("Physical", 2), Block("Physical", 2)}),
         Plays({Hit(3), Hit(3)}),
         {8, 10}},
        {"block everything", Plays({Block("Physical", 0)}), Plays({Hit(4), Hit(2), Spell(1)}), {9, 10}},
        {"unblockable", Plays({Block("Any", 0)}), Plays({Hit(2, "unblockable true")}), {8, 10}},
        {"special passes a physical block", Plays({Block("Physical", 0)}), Plays({stare}), {8, 10}},
        {"special meets any block", Plays({Block("Any", 1)}), Plays({stare}), {9, 10}},
        {"quick and slow share a block",
         Plays({Hit(2, "quick true"), Hit(2)}),
         Plays({Block("Any", 3)}),
         {10, 9}},
        {"block everything twice",
         Plays({Hit(2, "quick true"), Hit(2)}),
         Plays({Block("Any", 0), Hit(1)}),
         {9, 10}},
    });
}

// Heals that count damage use what got past the block, or what the block really stopped: a block
// of 3 against a hit of 2 heals 2. An act wrapped in Then depends on the first one, and a hit that
// is blocked whole yields no result.
TEST(Fights, BasicActionsAndWhatFollowsThem) {
    // With two blocks on a card, each heal counts the block just before it: 1 + 3 gives 14, where
    // counting both blocks twice would give 18. After the unrelated Heal(1), the last heal counts
    // the whole turn instead: 10 + 1 + (1 + 2) = 14. The spell per card in hand deals 2 for each
    // of 2 cards.
    ExpectFights({
        {"healing has no ceiling", Plays({Heal(3)}), Plays({Hit(1)}), {12, 10}},
        {"own wounds pass blocks", Plays({Block("Any", 0), Basic("TakeDamage", "damage 2")}), {}, {8, 10}},
        {"an attack on oneself", Plays({Hit(3, "iconTarget Self")}, {PhysicalVuln}), {}, {7, 10}},
        {"heal per damage dealt", Plays({Hit(4), HealPerHit}), Plays({Block("Any", 1)}), {13, 7}},
        {"heal per damage blocked", Plays({Block("Any", 3), HealPerBlock}), Plays({Hit(2)}), {12, 10}},
        {"two heals per block",
         Plays({Block("Physical", 1), HealPerBlock, Block("Magical", 0), HealPerBlock}),
         Plays({Hit(1), Spell(3)}),
         {14, 10}},
        {"unlinked, it counts the whole turn", Plays({Hit(1), Spell(2), Heal(1), HealPerHit}), {}, {14, 7}},
        {"a result follows a hit", Plays({Then(Hit(2), Heal(3))}), Plays({Block("Any", 1)}), {13, 9}},
        {"and not a blocked attack", Plays({Then(Hit(2), Heal(3))}), Plays({Block("Any", 2)}), {10, 10}},
        {"a result without a token to hang on", Plays({Then(Draw(0), Heal(1))}), {}, {11, 10}},
        {"per card left in hand", Plays({Spell(2, "dmgMultiplier CardsInHand")}), {}, {10, 6}},
        {"per item, with none", Plays({Hit(2, "dmgMultiplier EquippedItems")}), {}, {10, 10}},
        {"monsters have no multipliers", {}, Plays({Hit(2, "dmgMultiplier CardsInHand")}), {8, 10}},
        {"damage taken does not scale",
         Plays({Hit(2, "dmgMultiplier DamageTaken")}),
         Plays({Hit(3)}),
         {7, 8}},
    });
}

// Most rows put a trait beside the smallest attack that shows its bonus, and several have a twin
// just short of the condition. The twin matters as much, since a bonus given too freely would pass
// the first row.
TEST(Fights, TraitsAddToAttacksAndBlocks) {
    const Act pierce = Hit(1, "unblockable true");

    // Fury and Ferocious show the order of bonuses: at 3 of 7 health, Fury lifts the hit of 2 to
    // 3, which is enough for Ferocious to make it 4, so 10 becomes 6. Applied the other way round,
    // the hit would stop at 3. Warrior1 and Warrior2 together add 1 over two hits: 1 + 1 + 1
    // leaves 7.
    ExpectFights({
        {"Tough", Plays({Block("Any", 2)}, {Tough}), Plays({Hit(4)}), {9, 10}},
        {"Sluggish", Plays({Block("Any", 2)}), Plays({Hit(5)}, {Sluggish}), {9, 10}},
        {"vulnerabilities",
         Plays({Hit(1), Spell(1)}, {MagicalVuln}),
         Plays({Hit(1), Spell(1)}, {PhysicalVuln, MagicalVuln}),
         {7, 6}},
        {"DeathRay", {}, Plays({Spell(1), Hit(1)}, {DeathRay}), {6, 10}},
        {"Bisect, only when level", InTurn({{Spell(1)}, {Spell(1)}}, {Bisect}), {}, {10, 6}},
        {"CultLeader with five cards", Plays({Spell(1)}, {CultLeader, Wise, Resourceful}), {}, {10, 8}},
        {"CultLeader with four", Plays({Spell(1)}, {CultLeader, Wise}), {}, {10, 9}},
        {"Ranged adds only to quick attacks",
         InTurn({{Hit(1)}, {Hit(1, "quick true")}}, {Ranged}),
         {},
         {10, 7}},
        {"Ranged gained in battle", InTurn({{Gain("Ranged", 1)}, {Hit(2)}}), {}, {10, 8}},
        {"Warrior, once", InTurn({{Hit(1)}, {Hit(1)}}, {Warrior1, Warrior2}), {}, {10, 7}},
        {"Ferocious from three", InTurn({{Hit(2)}, {Hit(3)}}, {Ferocious}), {}, {10, 4}},
        {"Fury at 3 of 7 feeds Ferocious",
         InTurn({{}, {Hit(2)}}, {Fury, Ferocious}, 7),
         Plays({Hit(4)}),
         {3, 6}},
        {"no Fury at 4 of 7", InTurn({{}, {Hit(2)}}, {Fury}, 7), Plays({Hit(3)}), {4, 8}},
        {"WayoftheFist", Plays({Hit(1)}, {WayoftheFist}), {}, {10, 8}},
        {"Ragecaster's own attack can be blocked",
         Plays({pierce}, {Ragecaster}),
         Plays({Block("Magical", 1)}),
         {10, 9}},
        {"Ragecaster and Power", Plays({pierce}, {Ragecaster, FountainPower}), {}, {10, 7}},
        {"Ragecaster swells a spell",
         Plays({Spell(1, "unblockable true")}, {Ragecaster}),
         Plays({Block("Any", 0)}),
         {10, 8}},
        {"a versus attack gets nothing",
         Plays({Hit(3, "versusKeyword Unblockable")}, {Ferocious}),
         {},
         {10, 7}},
        {"HighTide from three discards", InTurn({{}, {}, {Spell(1)}, {Spell(1)}}, {HighTide}), {}, {10, 7}},
        {"Pyromaniac", {.cards = {{Hit(1)}}, .traits = {Pyromaniac}, .skill = Skill::Fire}, {}, {10, 8}},
        {"Chump3", {.traits = {Chump3}, .skill = Skill::Stupidity}, {}, {10, 8}},
        {"Chump2 shuts Chump3 out",
         {.traits = {Chump2, Chump3, Oblivious, Distracted}, .skill = Skill::Stupidity},
         Plays({Hit(5)}),
         {8, 10}},
        {"bold against a higher dread", {.traits = {Hubris, Deathwish}}, {.dread = 2}, {13, 10}},
        {"but not an equal one", {.traits = {Hubris, Deathwish}}, {.dread = 1}, {10, 10}},
    });
}

// These traits react to what happened in a turn, so thresholds are tested from both sides: Brittle
// ignores a wound of 2 and adds 2 to a wound of 3, giving 2 + 3 + 2 = 7 and a health of 3.
TEST(Fights, TraitSpecialsFireOnTheirConditions) {
    // Damage from one trait counts towards the next. A hit of 2 wakes Decay for 1, the total of 3
    // wakes Brittle for 2, and the total of 5 wakes Cursed for 2, so 10 becomes 3. Rum works once:
    // 3 - 2 + 2 - 2 = 1, and a second use would leave more.
    ExpectFights({
        {"Decay waits for two", Plays({}, {Decay}), Plays({Hit(1)}), {9, 10}},
        {"Decay, once a turn", Plays({}, {Decay}), Plays({Hit(2)}), {7, 10}},
        {"Brittle waits for three", InTurn({{Hit(2)}, {Hit(3)}}), Plays({}, {Brittle}), {10, 3}},
        {"Cursed waits for four", Plays({}, {Cursed}, 20), InTurn({{Hit(3)}, {Hit(4)}}), {11, 10}},
        {"each wound sets off the next", Plays({}, {Decay, Brittle, Cursed}), Plays({Hit(2)}), {3, 10}},
        {"Tenacious", Plays({Hit(1)}, {Tenacious}, 2), Plays({Hit(9)}), {1, 9}},
        {"a Tenacious monster", Plays({Hit(9, "quick true")}), Plays({Hit(1)}, {Tenacious}, 3), {9, 1}},
        {"Withstand", InTurn({{Gain("Withstand", 1)}, {}}, {}, 1), InTurn({{}, {Hit(5)}}), {1, 10}},
        {"Rum, once a battle", Plays({}, {Rum}, 3), InTurn({{Hit(2)}, {Hit(2)}}), {1, 10}},
        {"Spikey", Plays({Block("Any", 2)}, {Spikey}), Plays({Hit(2)}), {10, 9}},
        {"Spikey needs a whole block", Plays({Block("Any", 2)}, {Spikey}), Plays({Hit(3)}), {9, 10}},
        {"Spikey cannot when stunned",
         InTurn({{}, {Block("Any", 2)}}, {Spikey}),
         InTurn({{Special("NoAttack", "target Enemy")}, {Hit(2)}}),
         {10, 10}},
        {"Respite", Plays({}, {Respite}), InTurn({{}, {Hit(1)}}), {10, 10}},
        {"Heroism", Plays({Block("Any", 1)}, {FountainHeroism}), Plays({Hit(3)}), {9, 10}},
        {"Blessed and VolunteerMedic", InTurn({{Heal(1)}, {}}, {Blessed, VolunteerMedic}), {}, {13, 10}},
        {"SpellSword", InTurn({{Spell(1)}, {Hit(1)}}, {SpellSword}), {}, {10, 7}},
        {"SpellSword lapses", InTurn({{Spell(1)}, {}, {Hit(1)}}, {SpellSword}), {}, {10, 8}},
        {"Gunner saves up", InTurn({{}, {}, {Hit(1)}}, {Gunner}), {}, {10, 7}},
        {"Showoff", InTurn({{}, {Hit(1)}, {Hit(1)}}, {Showoff}), InTurn({{}, {Hit(1)}}), {9, 7}},
        {"RulesLawyer", InTurn({{Draw(1)}, {Spell(1)}, {Spell(1)}}, {RulesLawyer}), {}, {10, 7}},
        {"Retribution from three", Plays({}, {Retribution}), InTurn({{Hit(2)}, {Hit(3)}}), {5, 9}},
        {"Bulwark at exactly one", InTurn({{Hit(1)}, {Hit(2)}}), Plays({}, {Bulwark}), {10, 8}},
        {"Bulwark and unblockable", Plays({Hit(1, "unblockable true")}), Plays({}, {Bulwark}), {10, 9}},
        {"Bulwark sees Retribution coming", Plays({Hit(3)}, {Bulwark}), Plays({}, {Retribution}), {10, 7}},
    });
}

// Acts that outlast their card or change the order of play. Several take hold only in the turn
// after: NoAttack lets the 1 through, cancels the 2 but not the heal beside it, and has lapsed
// before the 4, which gives 5 and 11.
TEST(Fights, SpecialActionsChangeTheFighters) {
    const Act poison = Special("Effect", "damageType Magical, damage 2, rounds 1");

    // Replay makes the monster repeat its first card and pushes the others back: 3 + 3 + 1 leaves
    // 3. Burning that card first leaves nothing to repeat, so 3 + 1 leaves 6. Both HealFrom rows
    // fit max(health, quantity) + damage: -2 is raised to 3 and ends at 4, while 10 simply becomes
    // 11.
    ExpectFights({
        {"an effect never ends", InTurn({{poison}, {}, {}}), {}, {10, 4}},
        {"a blocked effect uses the block up, and lands",
         Plays({poison, Spell(1)}),
         Plays({Block("Magical", 2)}),
         {10, 7}},
        {"Burn hurts both from the first turn", {}, Plays({}, {Burn}), {8, 8}},
        {"no attack, for one turn",
         Plays({Special("NoAttack", "target Enemy")}),
         InTurn({{Hit(1)}, {Hit(2), Heal(1)}, {Hit(4)}}),
         {5, 11}},
        {"next attack, of its kind",
         InTurn({{Next("Physical", 2, 0)}, {Spell(1)}, {Hit(1)}, {Hit(1)}}),
         {},
         {10, 5}},
        {"next attack for one round is lost", InTurn({{Next("Magical", 2, 1)}, {Spell(1)}}), {}, {10, 9}},
        {"next attack as a result", InTurn({{Then(Hit(1), Next("Physical", 2, 2))}, {Hit(1)}}), {}, {10, 6}},
        {"a trait for one more round", InTurn({{Gain("DeathRay", 1)}, {Spell(1)}, {Spell(1)}}), {}, {10, 6}},
        {"rounds add up",
         InTurn({{Gain("DeathRay", 1)}, {Gain("DeathRay", 1)}, {Spell(1)}, {Spell(1)}}),
         {},
         {10, 6}},
        {"a whole-battle trait stays",
         InTurn({{Gain("DeathRay", -1)}, {Gain("DeathRay", 1)}, {}, {Spell(1)}}),
         {},
         {10, 7}},
        {"heal from below zero",
         Plays({Special("HealFrom", "target Self, quantity 3, damage 1")}, {}, 1),
         Plays({Hit(3)}),
         {4, 10}},
        {"heal from above the floor",
         Plays({Special("HealFrom", "target Self, quantity 3, damage 1")}),
         {},
         {11, 10}},
        {"set health", Plays({Special("SetHealth", "target Enemy, quantity 4")}), {}, {10, 4}},
        {"set health that moves no heart",
         Plays({Special("SetHealth", "target Self, quantity 45")}, {}, 35),
         {},
         {45, 10}},
        {"replay",
         InTurn({{Special("Replay", "target Enemy")}, {}, {}}),
         InTurn({{Hit(3)}, {Hit(1)}, {Hit(2)}}),
         {3, 10}},
        {"replay of a burned card",
         Plays({Special("Replay", "target Enemy"),
                Special("Burn", "target Enemy, secondaryTarget playedCard")}),
         InTurn({{Hit(3)}, {Hit(1)}}),
         {6, 10}},
        {"a burned card still strikes",
         Plays({Hit(2)}),
         Plays({Special("Burn", "target Enemy, secondaryTarget playedCard")}),
         {10, 8}},
        {"a concealed card works as any other",
         Plays({Hit(2, "quick true")}),
         Plays({Hit(3), Block("Any", 1)}, {Conceal}),
         {7, 9}},
    });
}

} // namespace
} // namespace ostrel
