/*
 * Checks that the shipped content makes one whole, finishable game. Each test starts from a fresh
 * Campaign, whose constructor has already gathered what can be met, and compares those sets with
 * the enums, the asset folders or fixed figures. Some tests also play: they win quests, buy tiers
 * or reload saved homes to see what opens. The helpers before the tests search enums and class
 * lists for anything unused, and work out which rooms and targets a quest can offer. Nearly all
 * checks are non-fatal, so one run reports many gaps at once.
 */
#include "assets/campaign.h"

#include "battle/actions/basic_card_action.h"
#include "battle/actions/card_changing_actions.h"
#include "battle/actions/fighter_actions.h"
#include "battle/actions/pile_actions.h"
#include "battle/actions/run_actions.h"
#include "battle/battle_card.h"
#include "content/locale/text_tables.h"
#include "content/quests/region_data.h"
#include "content/records/blessing_data.h"
#include "content/records/class_data.h"
#include "content/records/skill_data.h"
#include "engine/render/atlas.h"
#include "home/model/ostrel_room_data.h"
#include "home/records/journal_list.h"
#include "interaction/audio/music_registry.h"
#include "map/func_args.h"
#include "run/scripts/quest_scripts.h"

namespace ostrel {
namespace {

using engine::EnumName;
using engine::Int2;

// These ids and the page number must agree with the authored adventures and journal. The first two
// also stand in the table of gates below.
constexpr int PirateAdventure = 21;
constexpr int FinalAdventure = 20;
constexpr int CreditsPage = 5;

// A subclass counts as a use of its base, and null entries never match.
template <class Class, class Things>
void ExpectOneUsed(const Things& things) {
    const auto isOne = [](const auto* thing) { return dynamic_cast<const Class*>(thing) != nullptr; };
    EXPECT_TRUE(std::ranges::any_of(things, isOne)) << "nothing uses " << engine::TypeOf<Class>().name;
}

// Only the classes are spelled out by the caller; the container's type is deduced. The fold makes
// one expectation for each class, so every missing one is named.
template <class... Classes, class Things>
void ExpectEachUsed(const Things& things) {
    (ExpectOneUsed<Classes>(things), ...);
}

// Works in one direction only: an excused value that comes into use doesn't fail, so the list of
// excuses has to be pruned by hand.
template <class Enum>
void ExpectAllBut(const std::set<Enum>& used, const std::set<Enum>& excused) {
    for (const Enum value : engine::EnumValues<Enum>()) {
        EXPECT_TRUE(used.contains(value) || excused.contains(value) || EnumName(value).starts_with("UNUSED"))
            << "nothing uses " << EnumName(value);
    }
}

/// The authored rooms that some choice of room cards would join to the start.
std::set<const LayoutTile*> JoinableRooms(const QuestData& quest) {
    // Empty cells count as open ground only up to 11 steps from the start along either axis, which
    // keeps the search finite where a quest sets no limits of its own.
    constexpr int Horizon = 12;

    std::set<const LayoutTile*> rooms;
    std::set<std::pair<int, int>> seen{{0, 0}};
    // Tells whether a cell can be left, or entered, by the given step. An authored room opens only
    // through its own exits. An empty cell could hold a card with any exits, so it opens on all
    // sides if the horizon and the quest's limits allow it. The horizon doesn't bind authored
    // rooms: one at 12, 0 can still be joined from the empty cell at 11, 0.
    const auto opens = [&quest](Int2 cell, Int2 step) {
        if (const LayoutTile* room = quest.GetTileAt(cell.x, cell.y)) {
            return std::ranges::any_of(RoomData::GetAllExits(room->tile.exits),
                                       [step](auto side) { return RoomData::Step(side) == step; });
        }
        return std::max(std::abs(cell.x), std::abs(cell.y)) < Horizon &&
               std::ranges::all_of(quest.dungeonLimits, [cell](const DungeonLimits& limit) {
                   return limit.Allows(cell.x, cell.y);
               });
    };

    // A flood fill from the start. Cells are taken from the back, but the order has no effect on
    // the result.
    for (std::vector<Int2> waiting{{0, 0}}; !waiting.empty();) {
        const Int2 cell = waiting.back();
        waiting.pop_back();
        // Adds a null for an empty cell, which does no harm, as callers look up the addresses of
        // authored rooms.
        rooms.insert(quest.GetTileAt(cell.x, cell.y));

        for (const auto side : RoomData::Sides) {
            const Int2 step = RoomData::Step(side);
            const Int2 next = cell + step;
            // Both cells must open towards each other. The insertion has to come last: a cell that
            // is walled off from this side must not be marked as seen, since another side may
            // still lead into it.
            if (opens(cell, step) && opens(next, -step) && seen.insert({next.x, next.y}).second) {
                waiting.push_back(next);
            }
        }
    }
    return rooms;
}

/// How far an objective can be taken whatever is dealt. A hero who has outgrown a dread is no longer dealt
/// it.
int Supply(const QuestData& quest, const ObjectiveData& objective) {
    // Stands for monsters that keep coming. It only has to exceed any total that an objective asks
    // for.
    constexpr int Endless = 1000;

    int supply = 0;
    std::set<const MonsterData*> kinds;
    // Adds a monster to the supply if the objective wants it. Null monsters and objectives of
    // other types add nothing, so callers needn't check either.
    const auto offer = [&](const std::shared_ptr<const MonsterData>& monster, int count) {
        if (objective.type != ObjectiveType::Defeat || !monster) {
            return;
        }

        // A list of targets decides alone. Without one, class and level both have to match, and
        // None or 0 matches anything: class None with level 3 accepts every monster of dread 3.
        const bool isWanted =
            objective.targetMonsters.empty()
                ? (objective.targetClass == MonsterData::MonsterClass::None ||
                   objective.targetClass == monster->monsterClass) &&
                      (objective.targetLevel == 0 || objective.targetLevel == monster->dread)
                : std::ranges::count(objective.targetMonsters, monster, &MonsterRate::monster) > 0;
        if (isWanted) {
            supply += count;
            kinds.insert(monster.get());
        }
    };

    for (const MonsterRate& dealt : quest.monsters) {
        // Only the highest dread that is dealt counts as endless, because weaker monsters may stop
        // coming before the objective is met.
        offer(dealt.monster->dread == QuestData::HighestDealtDread ? dealt.monster : nullptr, Endless);
    }
    for (const LayoutTile& room : quest.dungeonLayout) {
        offer(room.monster, 1);
        for (const MonsterRate& spawned : room.spawnList) {
            offer(spawned.monster, Endless);
        }

        const auto* site = dynamic_cast<const TreasureMapArgs*>(room.funcArgs.get());
        // Where a room has treasure map arguments, their treasure is counted in place of the
        // room's own.
        supply += std::ranges::count(objective.targetTreasures, site ? site->treasure : room.treasure,
                                     &TreasureRate::treasure);
    }
    // An objective that counts types needs different monsters. Two rooms with the same monster
    // supply 2 towards a plain count, but only 1 towards a count of types.
    return objective.targetTypes ? static_cast<int>(kinds.size()) : supply;
}

// Searches every position that can be reached by winning open quests in any order. Each waiting
// save is loaded, checked and then branched once for every open quest, and a position that was
// seen before isn't explored again.
TEST_F(Campaign, EveryOrderOfQuestsOpensEveryAdventure) {
    // A loaded home knows a region is open by this adventure alone.
    const std::map<Region, int> gates{
        {Region::Tutorial, 1}, {Region::Grasslands, 2},   {Region::Jungle, 8}, {Region::Mines, 14},
        {Region::Glacier, 28}, {Region::PirateCoast, 21}, {Region::Finale, 20}};

    std::set<std::vector<int>> seen;
    // Stops after the first position with a failure, since those that follow from it would mostly
    // repeat the same complaint.
    for (std::vector waiting{home->GetSaveState()}; !waiting.empty() && !HasFailure();) {
        const auto saved = waiting.back();
        waiting.pop_back();
        // Winning changes the home, so each branch starts again from the save. The quests in hand
        // belong to the catalogue and outlive the home that is replaced.
        const auto load = [&] { home = std::make_unique<Ostrel>(saved.get()); };
        // A position is the progress of each adventure and whether it is waiting to be unlocked.
        // Gold and purchases are left out, so saves that differ only in those count as one.
        const auto remember = [&] {
            std::vector<int> position;
            for (const AdvantureData* adventure : adventures) {
                position.push_back(AdventureProgress(adventure->Id()));
                position.push_back(std::ranges::count(home->adventuresToTryToUnlock, adventure->Id()) > 0);
            }
            if (seen.insert(position).second) {
                waiting.push_back(home->GetSaveState());
            }
        };

        load();
        const std::vector<const QuestData*> open = OpenQuests();
        for (const AdvantureData* adventure : adventures) {
            // Having no open quest is allowed only when everything is completed; otherwise the
            // player is stuck.
            EXPECT_TRUE(!open.empty() || catalogue.IsCompleted(adventure->Id()))
                << adventure->AssetName() << " never opens";
            // An adventure in the Glacier, for example, may have begun only if adventure 28 has
            // too. A region that is absent from the table makes the lookup throw, so a new region
            // needs its gate added.
            EXPECT_TRUE(AdventureProgress(adventure->Id()) < 0 ||
                        AdventureProgress(gates.at(adventure->region->region)) >= 0)
                << adventure->AssetName() << " opens before its region";
        }

        for (const QuestData* quest : open) {
            load();
            home->QuestComplete(*quest);
            remember();

            // The pirates' map can be picked up there, whether or not the quest is then won.
            if (quest->style == DungeonStyle::Jungle) {
                load();
                home->UnlockAdventure(PirateAdventure);
                remember();
            }
        }
    }

    // One fixed order would give one position for each win. A larger number shows that the search
    // did branch.
    EXPECT_GT(seen.size(), quests.size());
}

// Owning a tier never forbids another, so an order of purchases that ends with everything speaks for all.
TEST_F(Campaign, TheRewardsBeforeTheFinalePayForTheWholeTree) {
    const auto isFinale = [](const QuestData* quest) { return quest->adventure->Id() == FinalAdventure; };
    // The open quests are asked for again after each win, because a win moves progress on. When
    // only the finale is left the loop ends, so the search in its body always finds a quest.
    for (auto open = OpenQuests(); !std::ranges::all_of(open, isFinale); open = OpenQuests()) {
        Win(**std::ranges::find_if_not(open, isFinale));
    }

    for (const auto* section : {&tree->wendrakesGroup, &tree->blessingsGroup, &tree->lootGroup}) {
        // Buys the first tier of every group in a section before any second tier, so no tier is
        // tried ahead of the one below it.
        for (int tier = 1; tier <= 3; ++tier) {
            for (const OstrelTierGroup& group : *section) {
                home->Buy(group.group, tier);
            }
        }
    }

    for (const OstrelTierData* tier : tiers) {
        const bool comesWithTrophyOrDeath = tier->id == "0B" || tier->id == "0C";
        // The last letter of the id gives the level within the group: an id that ends in C has to
        // be owned at level 3.
        EXPECT_TRUE(comesWithTrophyOrDeath || home->HasUnlock(tier->group, tier->id.back() - 'A' + 1))
            << tier->id << " is not owned, with " << home->Gold() << " gold left";
    }
}

// Goes through the game's data folder and expects each record of the chosen kinds to be among
// those that the campaign met, which finds content that nothing leads to.
TEST_F(Campaign, EveryAuthoredRecordCanBeMet) {
    std::set<const engine::Record*> met(monsters.begin(), monsters.end());
    met.insert(adventures.begin(), adventures.end());
    met.insert(quests.begin(), quests.end());
    for (const auto& treasure : treasures) {
        met.insert(treasure.get());
    }
    for (const auto& heroClass : classes) {
        met.insert(heroClass.get());
        // Looking the class up by its name must give this very object, or two copies of one class
        // would be in use.
        EXPECT_EQ(ClassData::classList()->GetClass(heroClass->AssetName()), heroClass);
    }
    for (const OstrelTierData* tier : tiers) {
        met.insert({tier->blessing.get(), tier->room.get()});
    }

    // This loader only lists paths, from the root that holds the game's fonts. The records are
    // read through the stage's loader, because they are compared by address with the ones that the
    // campaign gathered there.
    const engine::Loader withoutFixtures({stage.Assets().Locate("Fonts/Body.json").parent_path() / ".."});
    for (const std::string& path : withoutFixtures.List("Data")) {
        const auto record = stage.Assets().GetRecord(path, engine::TypeOf<engine::Record>());
        // True if the record is of at least one of the listed kinds. Other records are skipped,
        // since the campaign doesn't gather them.
        const auto is = [&]<class... Kinds>() { return (dynamic_cast<const Kinds*>(record.get()) || ...); };
        if (is.operator()<TraitHolder, AdvantureData, QuestData, BlessingData, OstrelRoomData>()) {
            EXPECT_TRUE(met.contains(record.get())) << path << " is never met";
        }
    }
}

TEST_F(Campaign, EveryRoomCanBeJoinedAndEveryObjectiveHasItsTargets) {
    for (const QuestData* quest : quests) {
        const std::set<const LayoutTile*> joinable = JoinableRooms(*quest);
        for (const LayoutTile& room : quest->dungeonLayout) {
            const bool isScenery = !RoomData::ShapeOf(room.tile.roomName);
            // The two flags have to differ: a room with a shape must be joinable, and scenery,
            // which has none, must not be.
            EXPECT_NE(joinable.contains(&room), isScenery)
                << quest->AssetName() << ": the room at " << room.x << ", " << room.y;
        }

        for (const ObjectiveData& objective : quest->objectives) {
            // These are the two types whose targets Supply can count; the rest would come out as
            // 0.
            if (objective.type == ObjectiveType::Defeat || objective.type == ObjectiveType::Collect) {
                EXPECT_GE(Supply(*quest, objective), objective.Total()) << quest->AssetName();
            }
        }
    }
}

TEST_F(Campaign, UsesEveryActionScriptAndTrait) {
    ExpectEachUsed<BasicCardAction, CloneAction, EvolveAction, StealAction, ReplaceAction, ReplayAction,
                   GainSkillAction, EffectAction, ConfuseAction, GainTraitAction, NoAttackAction,
                   NextAttackAction, HealFromAction, SetHealthAction, FavourAction, BurnAction,
                   ClearPlayedAction, DiscardAction, DiscardDrawAction, EnemyDrawAction, KeepDiscardAction,
                   ReorderDeckAction, FreezeAction, HandPassiveFreezeAction, BurnClassCardAction,
                   DungeonDiscardHandAction, DungeonDrawAction, GoldAction>(actions);
    ExpectEachUsed<GetToDaChoppa, XMarksTheSpot, TileMiscSprite, UnlockPirates>(scripts);

    // The basic action serves many purposes through its type, so finding the class once proves
    // little. Each type has to be used as well.
    std::set<BasicCardAction::BasicActionType> kinds;
    for (const CardAction* action : actions) {
        if (const auto* basic = dynamic_cast<const BasicCardAction*>(action)) {
            kinds.insert(basic->type);
        }
    }
    ExpectAllBut(kinds, {BasicCardAction::BasicActionType::None});

    // The first three come from fountains, and the others have no rule.
    using enum Trait;
    ExpectAllBut(traits, {Fountains, FountainPower, FountainHeroism, None, MagicalResist, PhysicalResist,
                          VitaSuit, Immune, Hungry, BattleScars, Phobia, Loathing, Cowardly});
}

// Gathers the enum values that the quests use and compares them with the whole enums, so a new
// value fails here until a quest uses it or it is excused.
TEST_F(Campaign, UsesEveryKindOfQuest) {
    std::set<ObjectiveType> objectives;
    std::set<TurnTimerAction::Type> timers;
    std::set<DialogueLines::PostFunc> endings;
    std::set<FountainData::Name> fountains;
    std::set<DungeonStyle> styles;

    for (const QuestData* quest : quests) {
        styles.insert(quest->style);
        for (const ObjectiveData& objective : quest->objectives) {
            objectives.insert(objective.type);
        }
        for (const TurnTimerAction& timer : quest->turnLimitActions) {
            timers.insert(timer.type);
        }
        for (const DialogueLines& dialogue : quest->dialogueLines) {
            endings.insert(dialogue.postFunc);
        }
        for (const LayoutTile& room : quest->dungeonLayout) {
            fountains.insert(room.fountain);
        }
    }

    ExpectAllBut(objectives, {ObjectiveType::None, ObjectiveType::Survive, ObjectiveType::Protect});
    ExpectAllBut(timers, {TurnTimerAction::Type::None});
    // An empty list excuses nothing, so each ending and fountain must occur unless its name marks
    // it as unused.
    ExpectAllBut(endings, {});
    ExpectAllBut(fountains, {});
    ExpectAllBut(styles, {DungeonStyle::Ostrel});
}

TEST_F(Campaign, EveryAdventureHasItsBossPicturesAndPages) {
    const auto hasSprite = [this](const std::string& atlas, const std::string& name) {
        return stage.Assets().Get<engine::Atlas>("Sprites/Ostrel/" + atlas)->Find(name) != nullptr;
    };

    // A multiset, so that a page given twice is counted twice. Page 0 is there from the start, as
    // no adventure has to give it.
    std::multiset<int> pages{0};
    for (const AdvantureData* adventure : adventures) {
        SCOPED_TRACE(adventure->AssetName());
        const auto boss = adventure->LastQuest()->boss;

        // The id must lead back to this same adventure, because saves and unlocks refer to
        // adventures by number.
        EXPECT_EQ(catalogue.getAdventureByIndex(adventure->Id()).get(), adventure);
        EXPECT_TRUE(boss && boss->bossSound != SFXEventVoices::None && !boss->barks.empty());
        EXPECT_TRUE(hasSprite("Trophies", adventure->trophySprite));
        EXPECT_TRUE(hasSprite("MapIcons", std::to_string(adventure->Id())));
        pages.insert({adventure->journalPage, adventure->journalPageOnCompletion});
    }

    // Removes every -1 at once; that value stands for an adventure that gives no page.
    pages.erase(-1);
    const auto journal = stage.Assets().Get<JournalList>("Data/Ostrel/Journal/JournalList");
    // The sizes catch a page number beyond the end of the journal, which the loop below would
    // never reach. Together they demand that a journal of 3 pages is given exactly 0, 1 and 2.
    EXPECT_EQ(pages.size(), journal->journalPages.size());
    EXPECT_EQ(catalogue.getAdventureByIndex(FinalAdventure)->journalPageOnCompletion, CreditsPage);
    for (int page = 0; page < std::ssize(journal->journalPages); ++page) {
        EXPECT_EQ(pages.count(page), 1u) << "page " << page;
        EXPECT_TRUE(hasSprite("journal/Journal", fmt::format("page{}", page))) << "page " << page;
    }

    for (const OstrelTierData* tier : tiers) {
        EXPECT_TRUE(!tier->room || hasSprite("UnlockIcons", tier->room->SystemName())) << tier->id;
        EXPECT_TRUE(!tier->blessing || hasSprite("UnlockIcons", tier->blessing->spriteName)) << tier->id;
    }
}

// The size of the game, counted from what a new game can meet. The figures are printed for the record.
TEST_F(Campaign, IsAWholeGameWithPicturesVoicesAndWordsOfItsOwn) {
    std::set<Region> regions;
    std::set<std::string> trophies;
    std::set<const MonsterData*> bosses;
    for (const AdvantureData* adventure : adventures) {
        regions.insert(adventure->region->region);
        // Inserting fails on a repeat, so each adventure needs a trophy and a boss of its own. The
        // same pattern serves for layouts and pictures below.
        EXPECT_TRUE(trophies.insert(adventure->trophySprite).second) << adventure->AssetName();
        EXPECT_TRUE(bosses.insert(adventure->LastQuest()->boss.get()).second) << adventure->AssetName();
        EXPECT_FALSE(adventure->trophyName.text.empty()) << adventure->AssetName();
    }

    // A layout is its rooms, where they lie and which way they open.
    std::set<std::set<std::string>> layouts;
    const auto music = stage.Assets().Get<MusicRegistry>("Audio/MusicRegistry");
    for (const QuestData* quest : quests) {
        EXPECT_TRUE(quest->musicTrackOverride.empty() ||
                    std::ranges::count(music->dungeonMusicEvents, music->GetMusic(quest->musicTrackOverride)))
            << quest->AssetName() << " plays a tune that is no dungeon pair";
        // A set, so two quests that list the same rooms in a different order still count as having
        // the same layout.
        std::set<std::string> layout;
        for (const LayoutTile& room : quest->dungeonLayout) {
            layout.insert(
                fmt::format("{} {} {} {}", room.x, room.y, room.tile.roomName, EnumName(room.tile.exits)));
        }
        EXPECT_TRUE(layouts.insert(layout).second) << quest->AssetName() << " repeats another quest's layout";
    }

    const auto blessings =
        std::ranges::count_if(tiers, [](const auto* tier) { return tier->blessing != nullptr; });
    std::map<std::set<std::string>, std::string> decks;
    for (const auto& heroClass : classes) {
        SCOPED_TRACE(heroClass->AssetName());
        EXPECT_TRUE(heroClass->FindBarks(BarkType::Idle) && heroClass->FindBarks(BarkType::Poked));
        std::set<std::string> deck;
        for (const auto& card : heroClass->battleCards->cards) {
            deck.insert(card->Data->cardTitle.text);
        }
        // An upgrade may keep its cards and change how they play.
        for (const Trait trait : heroClass->traits) {
            deck.insert(std::string(EnumName(trait)));
        }
        // If the deck is already known, the map keeps its first owner, and the failure can name
        // the class that it clashes with.
        const auto [other, isNew] = decks.emplace(deck, heroClass->AssetName());
        EXPECT_TRUE(isNew) << "the same cards as " << other->second;
    }

    std::set<std::string> monsterPictures;
    for (const MonsterData* monster : monsters) {
        EXPECT_TRUE(monsterPictures.insert(monster->GetSpriteNameColour().value_or("")).second)
            << monster->AssetName();
    }
    std::set<std::string> itemPictures;
    for (const auto& item : treasures) {
        EXPECT_TRUE(itemPictures.insert(item->GetSpriteNameColour().value_or("")).second)
            << item->AssetName();
    }

    const auto traitTexts = stage.Assets().Get<TraitStrings>("Data/Locale/TraitStrings");
    for (const Trait trait : traits) {
        const TraitLocale* words = traitTexts->GetTraitLocale(trait);
        // The texts are read only once the entry is known to exist. A description that merely
        // repeats the name doesn't count as one.
        EXPECT_TRUE(trait == Trait::None ||
                    (words && !words->name.text.empty() && !words->description.text.empty() &&
                     words->description.text != words->name.text))
            << EnumName(trait) << " is not named and described";
    }

    // Regions, classes and blessings are exact, so adding one means changing the figure here. The
    // others are lower bounds and leave room for more content.
    EXPECT_EQ(regions.size(), 7u);
    EXPECT_GE(adventures.size(), 14u);
    EXPECT_GE(quests.size(), 30u);
    EXPECT_EQ(classes.size(), 23u);
    EXPECT_EQ(blessings, 12);
    EXPECT_GE(monsters.size(), 50u);
    EXPECT_GE(treasures.size(), 70u);
    fmt::print(
        "{} regions, {} adventures, {} quests, {} classes, {} blessings, {} monsters, {} items, {} traits\n",
        regions.size(), adventures.size(), quests.size(), classes.size(), blessings, monsters.size(),
        treasures.size(), traits.size());
}

TEST_F(Campaign, ANewGameHasEnoughLootForTheWidestOffer) {
    // Six choices beside four worn items, for a hero who is offered nothing common.
    constexpr int Needed = 10;

    for (int hope = 1; hope <= 3; ++hope) {
        // Every rarity other than common counts, not just the next one up.
        const auto isUncommon = [](const auto& item) { return item->rarity != Rarity::Common; };
        EXPECT_GE(std::ranges::count_if(*home->GetLevelEquipment(hope), isUncommon), Needed) << hope;
        // A random treasure drawn for a given hope must have glory of the same number.
        EXPECT_EQ(home->GetRandomTreasure(hope, 0)->glory, hope);
    }
    EXPECT_TRUE(home->GetTreasureByName("PirateMap"));
}

} // namespace
} // namespace ostrel
