/*
 * Checks what a finished quest pays and leaves behind, from the sums to the page that shows them.
 * WorkOutPayout and PlanCountUp are tested as plain calculations. The Settling tests pass a result
 * to Settle and then read the home, the hero's record and the returned bonuses, which share state,
 * so a second Settle in one test builds on the first. The Summary tests play a real win and
 * measure the page on screen.
 */
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/render/sprite.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"
#include "persistence/game_settings.h"
#include "persistence/online/achievement_manager.h"
#include "run/summary/game_over_bonus.h"
#include "run/summary/game_over_summary.h"
#include "support/proofreading.h"
#include "support/quest_game.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(Payout, CapsEachKindAndThenLosesTheStolenShare) {
    struct Case {
        GoldLines earned;
        // A cap of zero or less means no limit. In the third case 70 stays whole under 0, 12 is
        // cut to 5 and 55 stays whole under -1, which makes 130.
        GoldLines caps;
        int reward;
        // The share is taken from the capped gold and the reward together, in whole coins: 1 + 100
        // is 101, a quarter of it is 25.25, so 25 is stolen and 76 paid.
        float share;
        int stolen;
        int paid;
    };
    const Case cases[] = {
        {{4, 3, 2}, {10, 10, 10}, 20, 0.0f, 0, 29},  {{14, 12, 55}, {10, 5, 40}, 0, 0.0f, 0, 55},
        {{70, 12, 55}, {0, 5, -1}, 0, 0.0f, 0, 130}, {{1, 0, 0}, {10, 10, 10}, 100, 0.25f, 25, 76},
        {{10, 0, 0}, {10, 10, 10}, 0, 0.7f, 7, 3},   {{5, 5, 5}, {10, 10, 10}, 5, 1.0f, 20, 0},
    };

    for (const Case& each : cases) {
        const Payout payout = WorkOutPayout(each.earned, each.caps, each.reward, each.share);
        EXPECT_EQ(payout.snowman, each.stolen);
        EXPECT_EQ(payout.Paid(), each.paid);
    }
}

TEST(CountUp, TakesMoreAndQuickerStepsForMoreGold) {
    EXPECT_TRUE(PlanCountUp(0).values.empty());
    EXPECT_EQ(PlanCountUp(3).values, (std::vector{1, 2, 3}));
    EXPECT_EQ(PlanCountUp(7).values.size(), 7U);
    // Six equal steps of 100 / 6, rounded down to 16, reach 96, and a seventh lands on the exact
    // total. Small sums step by 1, so 3 needs three values.
    EXPECT_EQ(PlanCountUp(100).values, (std::vector{16, 32, 48, 64, 80, 96, 100}));
    EXPECT_EQ(PlanCountUp(1000).interval, 0.14f);

    const CountUp large = PlanCountUp(1001);
    // Fifteen steps of 1001 / 15, rounded down to 66, reach 990, and the sixteenth value is the
    // total itself.
    EXPECT_EQ(large.values.size(), 16U);
    EXPECT_EQ(large.values.front(), 66);
    EXPECT_EQ(large.values.back(), 1001);
}

// Keeps the awards in the order they come, repeats included, so a test can compare the whole list.
struct AwardList : IAchivementManager {
    void AwardAchievement(AchievementID id) override { awards.push_back(id); }

    std::vector<AchievementID> awards;
};

class Settling : public testing::Test {
protected:
    std::shared_ptr<const TreasureData> Wear(EquipmentSlot slot, int hope) {
        auto item = std::make_shared<TreasureData>();
        item->slot = slot;
        item->hope = hope;
        hero->AddItem(item);
        return item;
    }

    // Members are built in this order, and the order matters: the game must exist before
    // CurrentOstrel is asked for, and the purse is read before a test can change it.
    QuestGame game;
    Ostrel& home = *CurrentOstrel();
    const int purse = home.Gold();
    // The hero is built on the record of the home's first wendrake, so what Settle writes there
    // can be read through either of them.
    std::shared_ptr<Hero> hero = std::make_shared<Hero>(home.wendrakes.front()->heroData());
    std::shared_ptr<const QuestData> first = QuestData::Resolve(game.Assets(), "1-Cellar-A");
    std::shared_ptr<const QuestData> last = QuestData::Resolve(game.Assets(), "1-Cellar-B");
};

TEST_F(Settling, TheLastQuestBringsItsTrophyOnlyTheFirstTime) {
    home.QuestComplete(*first);
    const Settlement won =
        Settle(home, *hero, *last, {.won = true, .gold = {2, 3, 4}, .monstersDefeated = 3});

    ASSERT_GE(won.bonuses.size(), 2U);
    EXPECT_EQ(won.bonuses[0].room->SystemName(), "TrophyRoom");
    EXPECT_TRUE(won.bonuses[1].trophy);
    EXPECT_EQ(home.AdventureProgress(1), 2);
    // The purse grows by 2 + 3 + 4 = 9 and the quest's reward.
    EXPECT_EQ(home.Gold(), purse + 9 + last->reward);
    EXPECT_EQ(hero->heroData()->kills, 3);
    EXPECT_FALSE(home.IsDirty());

    // A rematch still pays the reward but brings no bonus, and the count of unseen trophies stays
    // at 1.
    const Settlement again = Settle(home, *hero, *last, {.won = true, .rematch = true});
    EXPECT_TRUE(again.bonuses.empty());
    EXPECT_EQ(again.payout.Paid(), last->reward);
    EXPECT_EQ(home.unseenTrophies, 1);
}

TEST_F(Settling, ALossPaysWhatWasFoundAndLeavesTheGearInTheGraveyard) {
    const auto hat = Wear(EquipmentSlot::Head, 1);
    const auto coat = Wear(EquipmentSlot::Body, 2);
    // An item already in the graveyard shows that the lost gear replaces what lay there and is not
    // added to it.
    home.graveyard_equipment = {std::make_shared<TreasureData>()};

    const Settlement lost = Settle(home, *hero, *first, {.gold = {2, 0, 4}});

    // The gold found is 2 + 0 + 4 = 6. The other 3 match the hope of the gear, 1 for the hat and 2
    // for the coat.
    EXPECT_EQ(home.Gold(), purse + 9);
    EXPECT_EQ(lost.bonuses.at(0).room->SystemName(), "Graveyard");
    EXPECT_EQ(home.graveyard_equipment, (Ostrel::Items{coat, hat}));
    EXPECT_EQ(home.deadWendrakes, std::vector{hero->heroData()});
    EXPECT_EQ(home.AdventureProgress(1), 0);
}

TEST_F(Settling, ADevelopersWinLeavesAScarButNoReward) {
    // The win is marked as a debug run: the payout is zero, yet the scar named in the bonus must
    // also stand in the hero's record.
    const Settlement won = Settle(home, *hero, *game.Quest("TrialWalk"), {.won = true, .debugRun = true});

    EXPECT_EQ(won.payout.Paid(), 0);
    EXPECT_EQ(hero->heroData()->scars, std::vector{won.bonuses.at(0).scar});
}

TEST_F(Settling, BonusGoldRaisesTheCapsAndRichesAreAwarded) {
    const auto list = std::make_shared<AwardList>();
    game.Manager().achievementManager = list;
    PlayerSettings()->SetBonusGold(true);
    // Together with the 70 paid below this makes exactly 5000, the sum that Wendrake5000 is named
    // for. CheckAchievements has to come after Settle, when that gold has been paid.
    hero->heroData()->gold = 4930;
    const auto quest = game.Quest("TrialWalk");
    quest->ignoreScars = true;

    EXPECT_EQ(Settle(home, *hero, *quest, {.won = true, .gold = {99, 0, 0}}).payout.Paid(), 70);
    CheckAchievements(home, *hero, *quest);

    using enum AchievementID;
    EXPECT_EQ(list->awards, (std::vector{Wendrake5000, Wendrake1000, StraightToBoss}));
}

// What a quest brought is explained over the page, never over its tally.
TEST(Summary, ABonusExplainedHidesNoTextOfThePage) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(pixels.x);
        QuestGame game({.pixels = pixels, .pointer = PointerKind::Mouse});
        // The win that follows then completes the adventure and brings bonuses; without them the
        // loop below would have nothing to hover over.
        CurrentOstrel()->QuestComplete(*QuestData::Resolve(game.Assets(), "1-Cellar-A"));
        game.Begin("1-Cellar-B").GameOver(VictoryState::Win);
        GameOverSummary& summary = game.AwaitSummary();
        game.RunFor(3.0f);
        game.Snap(fmt::format("victory-{}", pixels.x));

        const std::vector<GameOverBonus*> bonuses = summary.Self().GetAllInChildren<GameOverBonus>();
        ASSERT_FALSE(bonuses.empty());
        for (size_t index = 0; index < bonuses.size(); ++index) {
            // The explanations are opened one at a time, and the whole world is searched after
            // each, so text hidden by any one of them is reported with its index.
            game.Hover(bonuses[index]->Self());
            game.RunFor(0.5f);
            game.Snap(fmt::format("victory-bonus-{}-{}", pixels.x, index));
            for (const std::string& fault : FindCoveredText(game.GetWorld())) {
                ADD_FAILURE() << index << ": " << fault;
            }
        }
    }
}

// Every line of the tally is gold, and says so by a coin beside its number, as the total does: "Monsters 4"
// is the gold that the monsters brought, not how many fell.
TEST(Summary, EachLineOfTheTallyIsGold) {
    QuestGame game({.pixels = {1280, 720}, .pointer = PointerKind::Mouse});
    game.Begin("1-Cellar-B").GameOver(VictoryState::Win);
    GameOverSummary& summary = game.AwaitSummary();
    game.RunFor(4.0f);
    game.Snap("victory-tally");
    for (const char* line : {"map", "monsters", "loot", "quest", "total"}) {
        SCOPED_TRACE(line);
        const engine::Node& row = *summary.Self().Find(line);
        const engine::Rect value = engine::ScreenRectOf(*row.Find("value"));
        int coins = 0;
        for (const engine::Image* image : row.GetAllInChildren<engine::Image>()) {
            const engine::Rect drawn = engine::ScreenRectOf(image->Self());
            // A coin is beside the number when its left edge lies between one pixel before the
            // number's right edge and one coin's width after it, and the two overlap in height.
            // For a number ending at 200 and a coin 20 wide, that is from 199 to 220.
            const bool beside = drawn.min.x >= value.max.x - 1.0f &&
                                drawn.min.x <= value.max.x + drawn.Size().x && drawn.min.y < value.max.y &&
                                drawn.max.y > value.min.y;
            coins += image->IsLive() && image->GetSprite() && image->GetSprite()->Name().ends_with("gold") &&
                     beside;
        }
        // Exactly one: a missing coin fails the line, and so does a second one.
        EXPECT_EQ(coins, 1);
    }
    for (const std::string& fault : FindCoveredText(game.GetWorld())) {
        ADD_FAILURE() << fault;
    }
}

} // namespace
} // namespace ostrel
