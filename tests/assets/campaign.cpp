/*
 * Loads the game's own content and walks it from the unlock tree and the quests, gathering what a
 * player can meet into sets that the tests then read. Tiers and quests come first and fill the
 * sets of monsters, treasures and classes. A last pass derives cards, actions and further traits
 * from those sets, so it has to run after them. The sets drop duplicates, and several hold bare
 * pointers to records that are owned elsewhere. OpenQuests and Win then play a new home forward,
 * quest by quest.
 */
#include "assets/campaign.h"

#include "battle/actions/fighter_actions.h"
#include "battle/battle_card.h"
#include "battle/battle_trait.h"
#include "battle/favour_data.h"
#include "content/hero.h"
#include "content/hero_data.h"
#include "content/quests/region_data.h"
#include "content/records/blessing_data.h"
#include "content/records/class_data.h"
#include "content/records/skill_data.h"
#include "content/skills_manager.h"
#include "home/model/ostrel_room_data.h"
#include "map/func_args.h"

namespace ostrel {

Campaign::Campaign() {
    Install();
    SkillsManager::LoadSkills();
    ClassData::LoadClassList({});
    catalogue.Init();
    stage.RunFor(1.0f);

    tree = stage.Assets().Get<OstrelTierTree>("Data/Ostrel/OstrelTierTree");
    // The tree belongs to the type, not to one home, so it is set before this home and the ones
    // that MeetTier builds.
    Ostrel::SetTree(tree);
    home = std::make_unique<Ostrel>(nullptr);

    for (const OstrelTierGroup* group : tree->Groups()) {
        for (const OstrelTierData& tier : group->tierData) {
            MeetTier(tier);
        }
    }

    for (const auto& region : catalogue.Regions()) {
        for (const auto& adventure : region->adventures) {
            adventures.push_back(adventure.get());
            for (const auto& quest : adventure->quests) {
                MeetQuest(*quest);
            }
        }
    }

    // Rooms, dialogue and bosses put their pointers in unchecked, so a null may stand in either
    // set. It has to go before the last pass, which dereferences every element.
    monsters.erase(nullptr);
    treasures.erase(nullptr);
    MeetCardsAndTraits();
}

std::vector<const QuestData*> Campaign::OpenQuests() const {
    std::vector<const QuestData*> open = quests;
    // An adventure at progress 1 keeps only its quest with index 1. One whose progress matches no
    // quest index, such as a negative one, keeps none.
    std::erase_if(open, [this](const QuestData* quest) {
        return AdventureProgress(quest->adventure->Id()) != quest->questIndex();
    });
    return open;
}

void Campaign::Win(const QuestData& quest) {
    home->QuestComplete(quest);
    home->GainGold(quest.reward);

    if (quest.rewardRoom) {
        const auto [number, letter] = quest.rewardRoom->UnlockId();
        home->SetGroupTierLevel(number, letter, true);
    }
}

std::vector<const CardData*> Campaign::CardsOf(const std::vector<SkillSet>& skills, bool hero) {
    std::vector<const CardData*> given;
    for (const SkillSet& set : skills) {
        const auto skill =
            hero ? SkillsManager::getHeroSkill(set.skill) : SkillsManager::getMonsterSkill(set.skill);
        // A skill that isn't found gives no cards, as the null check comes before its card list is
        // read. With 5 cards, 3 levels give the first three and 7 levels give all five.
        for (int level = 0; skill && level < std::min<int>(set.levels, skill->cards.size()); ++level) {
            given.push_back(skill->cards[level]->Data.get());
        }
    }
    return given;
}

// Dresses a new hero item by item and keeps an item only when it raises the skill's level. It
// reads the treasures gathered so far, so it means little until all of them are in.
int Campaign::BestLevel(Skill skill, const std::string& className) const {
    const auto levelOf = [skill](const Hero& hero) {
        const std::vector<SkillSet> sets = hero.SkillSets();
        const auto found = std::ranges::find(sets, skill, &SkillSet::skill);
        return found != sets.end() ? found->levels : 0;
    };

    const auto record = std::make_shared<HeroData>();
    record->SetClass(ClassData::GetClassData(className, 0));
    const auto hero = std::make_shared<Hero>(record);

    for (const auto& item : treasures) {
        if (item->slot == EquipmentSlot::None || item->slot == EquipmentSlot::Other) {
            continue;
        }

        // Trying the item on a copy leaves the hero as it was when the level doesn't rise.
        const auto tried = hero->PreviewCopy();
        tried->AddItem(item);
        if (levelOf(*tried) > levelOf(*hero)) {
            hero->AddItem(item);
        }
    }
    return levelOf(*hero);
}

void Campaign::MeetTier(const OstrelTierData& tier) {
    tiers.push_back(&tier);
    treasures.insert(tier.equipment.begin(), tier.equipment.end());
    treasures.insert(tier.treasures.begin(), tier.treasures.end());

    if (tier.blessing) {
        traits.insert(tier.blessing->trait);
    }
    if (tier.room && tier.room->roomClass) {
        // A separate home with every room of the tree shows how far the class can be upgraded,
        // without touching the home that the tests play.
        Ostrel mansion(nullptr);
        for (const auto& room : tree->allRooms) {
            mansion.AddRoom(room, 0, 0, false);
        }

        const auto& hired = tier.room->roomClass;
        // The bound is inclusive: a class level of 2 adds the class as hired and its upgrades by
        // one and two steps.
        for (int steps = 0; steps <= mansion.ClassLevel(hired->AssetName()); ++steps) {
            classes.insert(ClassData::Upgraded(hired, steps));
        }
    }
}

void Campaign::MeetQuest(const QuestData& quest) {
    quests.push_back(&quest);

    for (const MonsterRate& dealt : quest.monsters) {
        monsters.insert(dealt.monster.get());
    }
    for (const LayoutTile& room : quest.dungeonLayout) {
        MeetRoom(room);
    }
    for (const DialogueLines& dialogue : quest.dialogueLines) {
        monsters.insert(dialogue.monsterData.get());
        MeetTraits(dialogue.traits);
    }

    for (const ObjectiveData& objective : quest.objectives) {
        // Either script may be null. The null stays in the set, where a dynamic_cast simply yields
        // null again.
        scripts.insert({objective.onProgress.get(), objective.onComplete.get()});
        // A boss counts as met only if an objective asks for its defeat.
        if (objective.type == ObjectiveType::DefeatBoss) {
            monsters.insert(quest.boss.get());
        }
    }

    if (!quest.ignoreScars) {
        for (const auto& group : BattleTrait::ScarGroupList) {
            traits.insert({group.common, group.rare});
        }
    }
}

void Campaign::MeetRoom(const LayoutTile& room) {
    monsters.insert(room.monster.get());
    treasures.insert(room.treasure);
    MeetTraits(room.spawnTraits);

    for (const MonsterRate& spawned : room.spawnList) {
        monsters.insert(spawned.monster.get());
    }
    // A room without arguments gives a null pointer here, and the cast passes it on as null.
    if (const auto* site = dynamic_cast<const TreasureMapArgs*>(room.funcArgs.get())) {
        monsters.insert(site->monster.get());
        treasures.insert(site->treasure);
    }
}

void Campaign::MeetTraits(const TraitStateList& changes) {
    for (const TraitState& change : changes.list) {
        // A change that takes a trait away is no proof that anyone can have it.
        if (change.state) {
            traits.insert(change.trait);
        }
    }
}

void Campaign::MeetCardsAndTraits() {
    const auto meet = [this](const std::vector<const CardData*>& met) {
        cards.insert(met.begin(), met.end());
    };

    for (const MonsterData* monster : monsters) {
        traits.insert(monster->traits.begin(), monster->traits.end());
        meet(CardsOf(monster->skills, false));
    }
    for (const auto& treasure : treasures) {
        traits.insert(treasure->traits.begin(), treasure->traits.end());
        scripts.insert(treasure->executable.get());
    }
    for (const auto& heroClass : classes) {
        traits.insert(heroClass->traits.begin(), heroClass->traits.end());
        for (const auto& card : heroClass->battleCards->cards) {
            cards.insert(card->Data.get());
        }
    }
    // Level 0 adds no cards, so a skill that no item grants to the default class leaves nothing
    // behind.
    for (const Skill skill : SkillData::heroSkills) {
        meet(CardsOf({SkillSet{skill, BestLevel(skill)}}, true));
    }

    // Monsters, classes and hero skills have all given their cards by now; a card added later
    // would have its actions missed.
    for (const CardData* card : cards) {
        for (const CardActionSet& set : card->actions) {
            MeetAction(*set.action);
            for (const auto& result : set.resultActions) {
                MeetAction(*result);
            }
        }
    }
    for (const std::string& path : stage.Assets().List("Data/CardData/Favours")) {
        // The list keeps a share in each favour, so the bare pointer to its action stays valid.
        favours.push_back(stage.Assets().Get<FavourData>(path));
        MeetAction(*favours.back()->action);
    }
}

void Campaign::MeetAction(const CardAction& action) {
    actions.insert(&action);
    if (const auto* gift = dynamic_cast<const GainTraitAction*>(&action)) {
        traits.insert(gift->trait);
    }
}

} // namespace ostrel
