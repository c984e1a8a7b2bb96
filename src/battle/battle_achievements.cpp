/*
 * Tests the state of a battle against the conditions of the achievements and awards those that
 * hold. The checks are split by moment: a card played, a massive attack, the end of a turn and the
 * end of the battle, where a win goes on to the victory checks. They read the damage both fighters
 * have taken, the hero's piles and `lastPlayed`. `yodelCount`, `battlesWon` and `heroTookDamage`
 * carry over from one call to the next. Nothing here remembers what was awarded, so the same id
 * can be awarded again.
 */
#include "battle/battle_manager.h"

#include "battle/battle_card.h"
#include "battle/card_data.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "content/hero.h"
#include "content/monster.h"
#include "content/records/monster_data.h"
#include "content/skills_manager.h"
#include "engine/core/utf8.h"
#include "persistence/online/achievement_id.h"

// Titles and names are compared in English, whatever the language.
namespace ostrel {

namespace {

using enum AchievementID;

constexpr int YodelsNeeded = 9;
// The least damage the hero must have taken before the yodels in the piles are counted.
constexpr int YodelHurt = 3;
constexpr int MassiveDamage = 10;

void AwardIf(bool earned, AchievementID id) {
    if (earned) {
        AwardAchievement(id);
    }
}

/// In lower case; empty for a card that is missing or burned.
std::string TitleOf(const BattleCardPtr& card) {
    // Titles are lowered, so they must be compared with lower-case text. Monster names are
    // compared as they are written, capitals included.
    return card && card->Data ? engine::utf8::ToLower(card->Data->cardTitle.text) : std::string();
}

// A yodel that has reached its last evolution no longer counts.
bool IsGrowingYodel(const BattleCardPtr& card) {
    return card && card->CanEvolve() && TitleOf(card) == "yodel";
}

const MonsterData& DataOf(const MonsterBattleEntity& monster) {
    return *monster.OrigMonster()->monsterData();
}

} // namespace

void BattleManager::CheckCardPlayedAchievements() {
    // This may be null. `IsGrowingYodel` and `TitleOf` allow for that, and the level test below
    // checks it for itself.
    const BattleCardPtr& card = hero->lastPlayed;
    if (IsGrowingYodel(card)) {
        ++yodelCount;
    }

    if (TitleOf(card) == "ignite") {
        AwardIf(DataOf(*monster).monsterName.text == "Fire Elemental", IgniteElemental);
        AwardIf(hero->cards.hand.size() >= 5 && hero->IsOfClass("apprentice"), WinQuestApprentice);
    }

    // `groupIndex` is the level less one, so 3 is level IV. The lookup leaves out cards whose
    // skill is not a hero skill.
    AwardIf(card && card->groupIndex == 3 && SkillsManager::getHeroSkill(card->SkillGroup()) != nullptr,
            LevelIVAttack);
    AwardIf(yodelCount >= YodelsNeeded, WinQuestYodeller);
}

void BattleManager::CheckMassiveAttackAchievement() {
    AwardIf(monster->damageTaken.Total() >= MassiveDamage, MassiveAttack);
}

void BattleManager::CheckYodellerAchievement() {
    // The damage and the class decide only whether the piles are counted. The award below is
    // tested either way.
    if (hero->damageTaken.Total() >= YodelHurt && hero->IsOfClass("yodeller")) {
        const BattleCardGroup& cards = hero->cards;
        for (const BattleCardList* pile : {&cards.hand, &cards.discard, &cards.deck}) {
            // This adds to the running count instead of replacing it: 5 yodels counted before and
            // 4 still in the piles make the 9 needed. A second call would count the same cards
            // again.
            yodelCount += static_cast<int>(std::ranges::count_if(*pile, IsGrowingYodel));
        }
        yodelCount += IsGrowingYodel(cards.played) ? 1 : 0;
    }

    AwardIf(yodelCount >= YodelsNeeded, WinQuestYodeller);
}

void BattleManager::CheckTurnEndAchievements() {
    // Once set, this stays set through later turns, so a single hurt turn is enough to rule out
    // `PerfectBattle`.
    heroTookDamage = heroTookDamage || hero->damageTaken.Total() > 0;

    const int dealt = monster->damageTaken.Total();
    const std::string title = TitleOf(hero->lastPlayed);
    AwardIf(dealt >= 4 && title == "utility belt" && hero->OrigHero()->Level() == 2, WinQuestArtificer);
    AwardIf(dealt >= 5 && title == "throw cat", WinQuestCatBurglar);
    AwardIf(dealt >= 5 && title == "pierce", WinQuestRanger);
    AwardIf(dealt >= 7 && title == "reckless swing", WinQuestDrunkenSailor);
    CheckMassiveAttackAchievement();
    AwardIf(dealt >= MassiveDamage && title == "card storm", WinQuestCartomancer);
    AwardIf(hero->cards.discard.size() >= 10 && hero->IsOfClass("tidecaller"), WinQuestTidecaller);
}

void BattleManager::CheckBattleEndAchievements(VictoryState outcome) {
    if (IsWin(outcome)) {
        // Raised before the victory checks, so that the tenth win itself counts towards
        // `TenInARow`.
        ++battlesWon;
        CheckVictoryAchievements();
    } else if (outcome == VictoryState::Lose || outcome == VictoryState::DebugLose) {
        // The hero has lost, so a monster that is not alive either means that both fell.
        AwardIf(!monster->Alive(), BothDie);
        AwardIf(DataOf(*monster).monsterName.text == "Rubber Ducky", LoseDucky);
    }
}

void BattleManager::CheckVictoryAchievements() {
    const int level = hero->OrigHero()->Level();
    const int dread = DataOf(*monster).dread;

    AwardIf(battlesWon >= 10, TenInARow);
    // A level 2 hero who beats a monster of dread 4 earns both of these, since 4 is at least 3 and
    // at least 4.
    AwardIf(dread >= level + 1, BeatMonster1);
    AwardIf(dread >= level + 2, BeatMonster2);
    AwardIf(monster->OrigMonster()->TraitHP(Trait::Leader) >= 4, LeaderBuff);

    AwardIf(!heroTookDamage, PerfectBattle);
    AwardIf(didQuick && hero->Health() == 1, QuickAttack);
    // The monster's own share equals the total only if nothing else added to it.
    AwardIf(monster->damageTaken.self == monster->damageTaken.Total(), SelfDamageWin);
    // The hero took more than the health the turn began with, for example 6 damage from 5 health,
    // and still won.
    AwardIf(hero->HasTrait(Trait::Tenacious) && hero->TurnStartHealth() < hero->damageTaken.Total(),
            Tenacious);
    AwardIf(monster->blockWasBrokenThrough, Unblockable);
    AwardIf(hero->SkillLevel(Skill::Stupidity) >= 4, StupidityV);
    AwardIf(hero->lastPlayed && hero->lastPlayed->SkillGroup() == Skill::Stupidity, StupidityKill);

    if (DataOf(*monster).monsterName.text == "Cinderlord") {
        // Beating this monster earns exactly one of the two, depending on whether it has the trait
        // at the end.
        AwardAchievement(monster->HasTrait(Trait::Damp) ? CinderlordDamp : CinderlordDry);
    }

    const std::string title = TitleOf(hero->lastPlayed);
    AwardIf(title == "not so fast", WinQuestBruiser);
    AwardIf(title == "cower", WinQuestChump);
    AwardIf(level == 1 && dread == 3 && hero->IsOfClass("barbarian"), WinQuestBarbarian);
    AwardIf(!playedOverOneDamageCard && hero->IsOfClass("shapeshifter"), WinQuestShapeshifter);
    AwardIf(!playedOverOneDamageCard && hero->IsOfClass("grail knight"), WinQuestKnight);
    AwardIf(dread == 4 && hero->IsEmptyHanded() && hero->IsOfClass("glacier monk"), WinQuestGlacierMonk);
}

} // namespace ostrel
