/*
 * Checks the campaign's authored content against the achievements, without playing anything.
 * IsWithinReach ties each achievement to the content it depends on, using small searches over
 * classes, cards, quests, monsters, rooms and items, and the first test asks it about every id. A
 * pass means that the content exists, not that a player can win with it. Some searches lower the
 * case of the content's name and others compare it exactly, so names passed in must be spelt to
 * suit. The second test looks only at the win achievement of each class.
 */
#include "assets/campaign.h"

#include "battle/actions/basic_card_action.h"
#include "battle/battle_card.h"
#include "content/quests/region_data.h"
#include "content/records/class_data.h"
#include "content/records/skill_data.h"
#include "engine/core/utf8.h"
#include "home/model/ostrel_room_data.h"

#include <numeric>

namespace ostrel {
namespace {

using engine::utf8::ToLower;
using Basic = BasicCardAction::BasicActionType;

/// The rules find what an achievement is about by its English name, so renaming one would lose it quietly.
class AchievementNeeds : public Campaign {
protected:
    // The name and the test have to hold for the same class, not for two different ones.
    template <class Test>
    bool AnyClass(std::string_view name, Test test) const {
        return std::ranges::any_of(classes,
                                   [&](const auto& each) { return each->IsNamed(name) && test(*each); });
    }

    // Trait::None means that no trait is asked for, and the name alone decides.
    bool HasClass(std::string_view name, Trait trait = Trait::None) const {
        return AnyClass(name, [trait](const ClassData& each) {
            return trait == Trait::None || std::ranges::count(each.traits, trait) > 0;
        });
    }

    // Only the card's title is lowered, so the title passed in must already be in lower case.
    bool HasClassCard(std::string_view name, std::string_view title) const {
        return AnyClass(name, [title](const ClassData& each) {
            return std::ranges::any_of(each.battleCards->cards, [title](const auto& card) {
                return ToLower(card->Data->cardTitle.text) == title;
            });
        });
    }

    // Takes the best Fire level that the Apprentice can have and looks for the card among those it
    // gives, so a change to that level can break this as surely as a new title.
    bool CanIgnite() const {
        return std::ranges::any_of(
            CardsOf({SkillSet{Skill::Fire, BestLevel(Skill::Fire, "Apprentice")}}, true),
            [](const CardData* card) { return ToLower(card->cardTitle.text) == "ignite"; });
    }

    // The name is expected in lower case, and the slot must be that of the same item.
    bool HasItem(std::string_view name, EquipmentSlot slot) const {
        return std::ranges::any_of(treasures, [&](const auto& item) {
            return ToLower(item->treasureName.text) == name && item->slot == slot;
        });
    }

    // Compared exactly, capitals included, unlike the searches for cards and items.
    bool HasMonster(std::string_view name) const {
        return std::ranges::any_of(monsters,
                                   [name](const auto* each) { return each->monsterName.text == name; });
    }

    bool HasDread(int dread) const { return std::ranges::count(monsters, dread, &MonsterData::dread) > 0; }

    // A tier may have no room, which is checked before its name is read. The name must match
    // exactly.
    bool HasRoom(std::string_view name) const {
        return std::ranges::any_of(
            tiers, [name](const auto* tier) { return tier->room && tier->room->roomName.text == name; });
    }

    // A region without adventures counts as out of reach, even though the catalogue has it.
    bool HasRegion(Region region) const { return !catalogue.getRegion(region)->adventures.empty(); }

    template <class Test>
    bool AnyQuest(Test test) const {
        return std::ranges::any_of(quests, [&](const QuestData* quest) { return test(*quest); });
    }

    template <class Test>
    bool AnyBasic(Test test) const {
        // Actions of other kinds fail the cast and are skipped, so the test is called on basic
        // ones only.
        return std::ranges::any_of(actions, [&](const CardAction* action) {
            const auto* basic = dynamic_cast<const BasicCardAction*>(action);
            return basic != nullptr && test(*basic);
        });
    }

    // Looks for a quest with this boss in which the presence of Damp in the dialogue equals the
    // flag. The wet and the dry achievement therefore need a quest each, and a quest without
    // dialogue counts as dry.
    bool MeetsCinderlord(bool damp) const {
        const auto dampens = [](const DialogueLines& dialogue) {
            return std::ranges::count(dialogue.traits.list, Trait::Damp, &TraitState::trait) > 0;
        };
        return AnyQuest([&](const QuestData& quest) {
            return quest.boss && quest.boss->monsterName.text == "Cinderlord" &&
                   std::ranges::any_of(quest.dialogueLines, dampens) == damp;
        });
    }

    // Counts monsters on the eight tiles around a leader, diagonals included. With the leader at
    // (2, 2), a room at (3, 3) gives max(1, 1) = 1 and counts, one at (4, 2) gives 2 and does not,
    // and the leader's own tile gives 0.
    static bool HasLeaderWithFourAround(const QuestData& quest) {
        return std::ranges::any_of(quest.dungeonLayout, [&quest](const LayoutTile& centre) {
            const auto standsBy = [&centre](const LayoutTile& room) {
                return room.monster &&
                       std::max(std::abs(room.x - centre.x), std::abs(room.y - centre.y)) == 1;
            };
            return centre.monster && std::ranges::count(centre.monster->traits, Trait::Leader) > 0 &&
                   std::ranges::count_if(quest.dungeonLayout, standsBy) >= 4;
        });
    }

    // Counts kinds, not rooms: two fountains of one kind add one to the set, and a fountain in a
    // room with a monster adds nothing.
    static bool HasFiveUnguardedFountains(const QuestData& quest) {
        std::set<FountainData::Name> kinds;
        for (const LayoutTile& room : quest.dungeonLayout) {
            if (!room.monster && room.fountain != FountainData::Name::None) {
                kinds.insert(room.fountain);
            }
        }
        return kinds.size() >= 5;
    }

    // Nothing here may force an end: no limits, no avalanche and no turn timer that fails the
    // dungeon. Timers with other actions are allowed, and a boss must be among the objectives.
    static bool IsOpenEnded(const QuestData& quest) {
        return quest.dungeonLimits.empty() && quest.avalanche == 0 &&
               std::ranges::count(quest.objectives, ObjectiveType::DefeatBoss, &ObjectiveData::type) > 0 &&
               std::ranges::count(quest.turnLimitActions, TurnTimerAction::Type::FailDungeon,
                                  &TurnTimerAction::type) == 0;
    }

    bool MonsterCanHurtItself() const {
        for (const MonsterData* monster : monsters) {
            for (const CardData* card : CardsOf(monster->skills, false)) {
                for (const CardActionSet& set : card->actions) {
                    // The cast gives null for an action of another kind and for a missing one, so
                    // both are passed over.
                    const auto* basic = dynamic_cast<const BasicCardAction*>(set.action.get());
                    if (basic != nullptr && basic->type == Basic::TakeDamage) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // Every hero skill must reach level 4 for the UltraChump, and Stupidity 5. The list contains
    // None, which has no level to reach and is let through.
    bool CanFillTheCompendium() const {
        return std::ranges::all_of(SkillData::heroSkills, [this](Skill skill) {
            return skill == Skill::None ||
                   BestLevel(skill, "UltraChump") >= (skill == Skill::Stupidity ? 5 : 4);
        });
    }

    // Adds up each quest's reward once, so repeated wins are not counted.
    int Rewards() const {
        return std::accumulate(quests.begin(), quests.end(), 0,
                               [](int sum, const QuestData* quest) { return sum + quest->reward; });
    }

    // Has no default case on purpose of the rule it keeps: an achievement without a case here
    // falls through to false, and the first test then names it. Ids that rest on the same content
    // share one return.
    bool IsWithinReach(AchievementID id) const {
        using enum AchievementID;
        using enum EquipmentSlot;

        switch (id) {
        case WinQuestApprentice:
            return HasClass("apprentice") && CanIgnite();
        case WinQuestAlchemist:
            return HasClass("alchemist", Trait::Blessed);
        case WinQuestArtificer:
            return HasClassCard("artificer", "utility belt");
        case WinQuestBarbarian:
            // The monster must stand in some quest's layout; HasDread would be content with one
            // that is only in the list of monsters.
            return HasClass("barbarian") && AnyQuest([](const QuestData& quest) {
                       return std::ranges::any_of(quest.dungeonLayout, [](const LayoutTile& room) {
                           return room.monster && room.monster->dread == 3;
                       });
                   });
        case WinQuestBruiser:
            return HasClassCard("bruiser", "not so fast");
        case WinQuestCartomancer:
        case MassiveAttack:
            return HasClassCard("cartomancer", "card storm");
        case WinQuestCatBurglar:
            return HasClassCard("cat burglar", "throw cat");
        case WinQuestSuperChump:
            return HasClass("super chump") && BestLevel(Skill::Stupidity, "SuperChump") >= 3;
        case WinQuestUltraChump:
            return HasClass("ultra chump") && BestLevel(Skill::Stupidity, "UltraChump") >= 5;
        case WinQuestChump:
            return HasClassCard("chump", "cower");
        case WinQuestDrunkenSailor:
            return HasClassCard("drunken sailor", "reckless swing");
        case WinQuestGraveDigger:
            // The content calls this class by another name than the id does, and the search goes
            // by the content's. Equipment must also exist at level 3.
            return HasClass("sexton", Trait::OstrelDigger) && !home->GetLevelEquipment(3)->empty();
        case WinQuestTidecaller:
            return HasClass("tidecaller");
        case WinQuestGlacierMonk:
            return HasClass("glacier monk", Trait::WayoftheFist) && HasDread(4);
        case WinQuestNumerist:
            return HasClass("numerist", Trait::Bisect);
        case WinQuestMime:
            return HasClassCard("mime", "after you");
        case WinQuestKnight:
            return HasClass("grail knight");
        case WinQuestRanger:
            return HasClassCard("ranger", "pierce");
        case WinQuestShapeshifter:
            return HasClass("shapeshifter");
        case WinQuestFrostwitch:
            return HasClass("frostwitch", Trait::Favoured);
        case WinQuestSwashbuckler:
            return HasClass("swashbuckler", Trait::Showoff);
        case WinQuestTroubador:
            return HasClass("troubadour", Trait::SpellSword);
        case WinQuestYodeller:
            return HasClassCard("yodeller", "yodel");
        case UnlockedGraveyard:
        case FullGraveyard:
            return HasRoom("Graveyard");
        case UnlockedTrophyRoom:
            return HasRoom("Trophy Room");
        case ReachedJungle:
            return HasRegion(Region::Jungle);
        case ReachedMines:
            return HasRegion(Region::Mines);
        case ReachedMountains:
            return HasRegion(Region::Glacier);
        case ReachedPirateCoast:
            return HasRegion(Region::PirateCoast);
        case Unblockable:
            return AnyBasic([](const BasicCardAction& action) { return action.unblockable; });
        case PerfectBattle:
            return AnyBasic([](const BasicCardAction& action) { return action.type == Basic::Block; });
        case QuickAttack:
            return AnyBasic([](const BasicCardAction& action) { return action.quick; });
        case SelfDamageWin:
            return MonsterCanHurtItself();
        case StupidityV:
        case StupidityKill:
            return BestLevel(Skill::Stupidity) >= 4;
        case Tenacious:
            return HasClass("grail knight", Trait::Tenacious);
        case BeatMonster1:
            return HasDread(2);
        case BeatMonster2:
            return HasDread(3);
        case LeaderBuff:
            return AnyQuest(HasLeaderWithFourAround);
        case StraightToBoss:
            // Arriving must be the quest's only objective; a second one of any type rules it out.
            return AnyQuest([](const QuestData& quest) {
                return quest.objectives.size() == 1 && quest.objectives.front().type == ObjectiveType::Arrive;
            });
        case CinderlordDamp:
            return MeetsCinderlord(true);
        case CinderlordDry:
            return MeetsCinderlord(false);
        case BothDie:
            // Asks only that the trait exists, not that a card or monster uses it.
            return traits.contains(Trait::Burn);
        case LoseDucky:
            return HasMonster("Rubber Ducky");
        case IgniteElemental:
            return HasMonster("Fire Elemental") && CanIgnite();
        case PerfectCampaign:
        case WonGame:
            // Exactly one quest, so adding a second to this adventure fails as surely as removing
            // the one.
            return catalogue.NumQuestsInAdvenutre(20) == 1;
        case SetChef:
            return HasItem("cooking pot", Head) && HasItem("wooden stool", Offhand) &&
                   HasItem("fork", Weapon);
        case SetMail:
            return HasItem("mail coif", Head) && HasItem("red mail", Body) && HasItem("mace", Weapon);
        case SetSparkly:
            return HasItem("sparkly headband", Head) && HasItem("shimmering cloak", Body) &&
                   HasItem("arcane wand", Weapon);
        case LevelIVAttack:
        case CompleteOstrelopediaCards:
            return CanFillTheCompendium();
        case TenInARow:
        case BigDungeon:
            return AnyQuest(IsOpenEnded);
        case DrawEntireDeck:
            return AnyBasic([](const BasicCardAction& action) { return action.type == Basic::Draw; });
        case OriginalChump10:
            return HasClass("chump") && quests.size() >= 10;
        case StackedFountains:
            return AnyQuest(HasFiveUnguardedFountains);
        case Wendrake1000:
        case Wendrake5000:
            // The larger sum serves both, since whoever can earn 5000 can earn 1000.
            return Rewards() >= 5000;
        case AdvancedVictoryTrait:
            return std::ranges::count(quests, false, &QuestData::ignoreScars) >= 5;
        case AllFavourOptions:
            // An exact count: adding a seventh favour breaks this, as losing one does.
            return favours.size() == 6;
        }
        return false;
    }
};

TEST_F(AchievementNeeds, AreAllInTheCampaign) {
    // Expectations do not stop the loop, so one run names all the achievements that are out of
    // reach.
    for (const AchievementID id : engine::EnumValues<AchievementID>()) {
        EXPECT_TRUE(IsWithinReach(id)) << engine::EnumName(id);
    }
}

TEST_F(AchievementNeeds, GiveEachClassOneOfItsOwn) {
    std::set<AchievementID> owned;
    for (const auto& heroClass : classes) {
        // Relies on the order of the enum: no class may have an achievement that comes after
        // WinQuestYodeller.
        EXPECT_LE(heroClass->winAchievementID, AchievementID::WinQuestYodeller) << heroClass->AssetName();
        // The insert reports false for an id already in the set, which catches two classes sharing
        // one achievement.
        EXPECT_TRUE(owned.insert(heroClass->winAchievementID).second) << heroClass->AssetName();
    }
    // Matches the 23 WinQuest cases in the switch above; a new class with an achievement of its
    // own needs this number raised.
    EXPECT_EQ(owned.size(), 23u);
}

} // namespace
} // namespace ostrel
