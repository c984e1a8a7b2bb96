/*
 * Plays scripted battles through Duel and checks what card actions do to piles, health, traits and
 * the run, then checks card text, deck order and trait lists. A test deals two sides with Begin or
 * Deal, plays cards by their place in their own group, and compares the places found in each pile
 * afterwards, so a card keeps its number wherever it goes. Play runs a turn until it is over or
 * needs an answer, while Tap with StepUntil stops at a chosen state. Where one Duel serves several
 * battles, each is ended with GameOver and Run before the next is dealt.
 */
#include "duel.h"

#include "content/locale/texts.h"
#include "content/records/skill_data.h"
#include "engine/core/strings.h"
#include "support/random_battle.h"

// The hero starts with cards 0 to 2, and has drawn another by the time a played turn is looked at. The
// monster has then played card 0 and laid out its next.
namespace ostrel {
namespace {

using Places = std::vector<int>;

// Lists the top card first, and gives fewer than count places when the pile is shorter.
Places TopOf(const BattleEntity& fighter, int count) {
    return Duel::Places(fighter.cards.TopCards(count));
}

TEST(CardActions, MoveTheRightNumberOfCards) {
    struct Case {
        std::string name;
        TestCard hero;
        TestCard monster;

        /// The hero's hand and discard pile, and the monster's deck and discard pile. Each side has 7 cards.
        std::array<std::size_t, 4> sizes;
    };

    const Act discardOne = Special("Discard", "target Enemy, quantity 1");
    const Act steal = Special("Steal", "target Enemy, quantity 3");

    Duel duel;
    // Sizes are measured against a turn in which nothing happens, which leaves 3 in hand and 1
    // discarded. Draws of 1 and 2 make 3 + 3 = 6. Draw 9 takes the rest of the deck and the played
    // card back out of the discard pile, hence 7 and 0. Recycle 3 finds just the two cards left
    // beside the played one, so two are discarded and two drawn, which gives 3 and 3. In the steal
    // per block, a hit of 2 uses 2 of the 3 block, so two cards change sides.
    for (const Case& test : std::vector<Case>{
             {"nothing", {Special("DiscardDraw", "quantity 2")}, {}, {3, 1, 5, 1}},
             {"two draws", {Draw(1), Draw(2)}, {Draw(1)}, {6, 1, 5, 1}},
             {"two draws at once", {Then(Hit(1), Draw(1)), Draw(1)}, {}, {5, 1, 5, 1}},
             {"more than there is", {Draw(9)}, {}, {7, 0, 5, 1}},
             {"a draw of none", {Draw(0)}, {Special("EnemyDraw", "quantity 0")}, {3, 1, 5, 1}},
             {"enemy draw",
              {Special("EnemyDraw", "quantity 1")},
              {Special("EnemyDraw", "quantity 2")},
              {5, 1, 5, 1}},
             {"recycle what there is", {Basic("Recycle", "quantity 3")}, {}, {3, 3, 5, 1}},
             {"a monster recycles the hero",
              {},
              {Basic("Recycle", "quantityCondition cardsInHand")},
              {3, 3, 5, 1}},
             {"two discards", {}, {discardOne, discardOne}, {1, 3, 5, 1}},
             {"the whole hand",
              {},
              {Special("Discard", "target Enemy, secondaryTarget Hand, quantity -1")},
              {1, 3, 5, 1}},
             {"a monster's hand is its deck",
              {Special("Discard", "target Enemy, secondaryTarget Hand, quantity 1")},
              {},
              {3, 1, 4, 2}},
             {"the hero steals", {steal}, {}, {6, 1, 2, 1}},
             {"the monster steals what there is", {}, {steal}, {1, 1, 7, 1}},
             {"steal per block",
              {Block("Any", 3), Special("Steal", "quantityCondition damageBlocked")},
              {Hit(2)},
              {5, 1, 3, 1}},
             {"burn", {Special("Burn", "target Enemy, secondaryTarget playedCard")}, {}, {3, 1, 5, 0}},
             {"clone", {Special("Clone", "target Enemy, secondaryTarget TopDeck")}, {}, {4, 1, 5, 1}},
             {"a monster keeps nothing",
              {},
              {Special("KeepDiscard", "target Enemy, quantity 1")},
              {3, 1, 5, 1}},
         }) {
        duel.Begin({.cards = {test.hero}}, {.cards = {test.monster}});
        duel.Play(0);

        const BattleCardGroup& hero = duel.HeroSide().cards;
        const BattleCardGroup& monster = duel.MonsterSide().cards;
        EXPECT_EQ(
            (std::array{hero.hand.size(), hero.discard.size(), monster.deck.size(), monster.discard.size()}),
            test.sizes)
            << test.name;

        duel.manager.GameOver(VictoryState::Lose);
        duel.Run();
    }
}

TEST(CardActions, TheHeroChoosesWhatToDiscardAndWhatToKeep) {
    Duel duel;
    TestLayout& player = duel.view.heroLayout;
    const Act peek = Special("KeepDiscard", "target Enemy, quantity 1");
    duel.Begin({.cards = {{Special("Discard", "target Enemy, secondaryTarget TopDeck, range 3, quantity 1")},
                          {peek},
                          {peek}}},
               {.blanks = 9});

    // The monster's card 0 is already on the table, so the offer starts at card 1.
    duel.Play(0);
    ASSERT_EQ(Duel::Places(player.choice->cards), (Places{1, 2, 3}));
    // Pick counts from 0 within the offer, so this is card 2.
    player.Pick(1);
    duel.Run();

    duel.Play(1);
    // Cancelling keeps card 3, now on top of the monster's deck, which it then plays next turn.
    player.Cancel();
    duel.Run();

    duel.Play(2);
    // Submitting with nothing picked to keep throws out card 4, the one being looked at.
    player.Submit();
    duel.Run();
    // By turn: 2 picked and 0 played, then 1 played alone, then 4 thrown out and 3 played. A card
    // discarded by an action lands before the card the monster played that turn.
    EXPECT_EQ(Duel::Places(duel.MonsterSide().cards.discard), (Places{2, 0, 1, 4, 3}));
}

TEST(CardActions, ReorderByArrowsOrByLevel) {
    Duel duel;
    const Act reorder = Special("ReorderDeck", "target Self, secondaryTarget TopDeck, range 3");
    duel.Begin({.cards = {{reorder}}}, {.cards = {{reorder}}, .blanks = 2});
    duel.Play(0);

    // This is a copy of the list, so shown[0] goes on naming card 3 whatever the presses do to the
    // choice.
    const BattleCardList shown = duel.view.heroLayout.choice->cards;
    // Only two of the three cards asked for are left under the monster's played one. It has
    // reordered them by itself, while the hero's choice is still open.
    EXPECT_EQ(TopOf(duel.MonsterSide(), 3), (Places{2, 1}));
    // Index 0 is the top card and is shown furthest right, so it has no arrow to the right, and
    // the last card has none to the left.
    EXPECT_FALSE(shown[0]->ViewCard->OnArrowRightClickCallback.IsArmed());
    EXPECT_FALSE(shown[2]->ViewCard->OnArrowLeftClickCallback.IsArmed());

    // Each press moves card 3 one place deeper: 3 4 5, then 4 3 5, then 4 5 3.
    for (int press = 0; press < 2; ++press) {
        shown[0]->ViewCard->OnArrowLeftClickCallback.Fire(shown[0]);
        duel.Run();
    }
    duel.view.heroLayout.Submit();
    // At EndTurn the hero has not drawn yet, so card 4 is still on top. Card 6 lies outside the
    // range of 3 and has not moved.
    duel.StepUntil(BattleState::EndTurn);
    EXPECT_EQ(TopOf(duel.HeroSide(), 4), (Places{4, 5, 3, 6}));
}

TEST(CardActions, FreezeTheHandForOneTurnAndOneCardWhileItsRivalIsHeld) {
    Duel duel;
    // Works on a copy of the hand, so unplayable cards are dropped from the list and not from the
    // battle.
    const auto playable = [&duel] {
        BattleCardList hand = duel.HeroSide().cards.hand;
        std::erase_if(hand, std::not_fn(&BattleCard::Playable));
        return Duel::Places(hand);
    };

    duel.Begin({.cards = {{Special("HandPassiveFreeze", "targetGroup Debug, targetLevel 2")}}},
               {.cards = {{Special("Freeze", "target Hand"), Special("Confuse")}}});
    // Card 2 is held by the passive freeze for as long as card 0 is in the hand.
    EXPECT_EQ(playable(), (Places{0, 1}));

    duel.Play(0);
    // The monster's freeze catches cards 1 and 2, which were in hand when it took effect. Card 3
    // is drawn afterwards and escapes it.
    EXPECT_EQ(playable(), Places{3});
    EXPECT_TRUE(duel.HeroSide().HasTrait(Trait::Confused));

    duel.Play(3);
    // The freeze and the confusion have both worn off, and card 2 is free as well because card 0
    // has left the hand.
    EXPECT_EQ(playable(), (Places{1, 2, 4}));
    EXPECT_FALSE(duel.HeroSide().HasTrait(Trait::Confused));
}

TEST(CardActions, CardsGrowWhenPlayedAndWhenEvolved) {
    // Without blanks the hero has just these two cards, which is how card 0 can be played again in
    // the third turn.
    const Side grower{.cards = {{Hit(1)}, {Special("Evolve")}},
                      .blanks = 0,
                      .firstCard =
                          fmt::format(R"("evolutions": [{}, {}])", Hit(2), Hit(1, "unblockable true"))};

    Duel duel;
    duel.Begin(grower, {.cards = {{}, {}, {Block("Any", 0)}}, .health = 20});
    duel.Play(0);
    duel.Play(1);
    duel.Play(0);

    // The first play hits for 1 and then moves the card up a step, and Evolve moves it up another.
    // Evolutions add to the card, so the last hit is 1 + 2 + 1 = 4. It is unblockable by then,
    // which gets it past a block of everything.
    EXPECT_EQ(duel.MonsterSide().Health(), 20 - 1 - 4);
    // There are two evolutions, so the last play leaves the index at 2.
    EXPECT_EQ(duel.HeroSide().lastPlayed->evolve_index, 2);
}

TEST(CardActions, MimeDrawsAndHeeHoooGrowsYodels) {
    Duel duel;
    duel.Begin({.cards = {{Spell(1)}, {Block("Any", 1)}},
                .traits = {Trait::Mime, Trait::HeeHooo},
                .skill = Skill::Yodeller,
                .firstCard = fmt::format(R"("evolutions": [{}])", Spell(1))},
               {.cards = {{Hit(1)}, {Hit(3)}}});

    // The block of 1 meets a hit of 1. A turn normally leaves three cards in hand, so the fourth
    // is the extra draw.
    duel.Play(1);
    EXPECT_EQ(duel.HeroSide().cards.hand.size(), 4u);
    EXPECT_FALSE(duel.HeroSide().cards.hand.front()->Evolved());

    // Card 2 does not block, so the hit of 3 lands. The spell grows while it waits in the hand,
    // without having been played.
    duel.Play(2);
    EXPECT_TRUE(duel.HeroSide().cards.hand.front()->Evolved());
}

TEST(CardActions, ReplaceOnlyInTheTurnThatNamedTheCard) {
    const Act replace = Special("Replace", "targetGroup Debug, targetLevel 3, localeOverrides Swap");

    Duel duel;
    duel.Begin({}, {.cards = {{replace}, {Hit(1)}, {Hit(4)}}});
    duel.Play(0);
    // Card 0 acts through card 2, the one it names, and that hit of 4 takes the hero from 10 to 6.
    // Card 2 is used up by this, so both are in the discard pile after a single turn.
    EXPECT_EQ(duel.HeroSide().Health(), 6);
    EXPECT_EQ(Duel::Places(duel.MonsterSide().cards.discard), (Places{0, 2}));

    // The named card is in hand at first, and only reaches the discard pile in the attack.
    duel.manager.GameOver(VictoryState::Lose);
    duel.Run();
    duel.Begin({.cards = {{replace}, {}, {Hit(4)}}},
               {.cards = {{Special("Discard", "target Enemy, secondaryTarget Hand, quantity -1")}}});
    duel.Play(0);
    // Cards 1 and 2 were thrown out of the hand, so the next card to play is 3.
    duel.Play(3);
    // The hit of 4 has not landed in either turn, although card 2 was in the discard pile by the
    // second.
    EXPECT_EQ(duel.MonsterSide().Health(), 10);
}

TEST(CardActions, ACopyIsFreshAndUsesItsFallbackAgainstTheMonster) {
    Act confuse = Special("Confuse", "target Enemy, fallbackTarget Monster");
    // The action is JSON text, so the fallback goes in just before the closing brace.
    confuse.insert(confuse.size() - 1,
                   R"(, "fallbackAction": )" + Special("SetHealth", "target Enemy, quantity 6"));

    Duel duel;
    duel.Begin({.cards = {{Special("Clone", "target Enemy, secondaryTarget playedCard")}}, .name = "Mime"},
               {.cards = {{confuse, Hit(2)}}});
    duel.Play(0);
    // The award is there after the copying turn, with the battle still going on.
    EXPECT_TRUE(duel.awarded.contains(AchievementID::WinQuestMime));

    // A copy keeps the place of its original, so it is card 0 too. The hero's own card 0 has been
    // discarded, which leaves the copy as the one that Play finds.
    duel.Play(0);
    // The hero lost 2 to the original. Against the monster the copy's fallback sets health to 6
    // first, and the hit that follows makes it 4.
    EXPECT_EQ(duel.Healths(), std::pair(8, 4));
}

TEST(CardActions, GainedSkillsGoOnWhereTheyLeftOffUpToTheLastCard) {
    Duel duel;
    duel.Begin({.cards = {{Special("GainSkill", "target Self, skill Fire, quantity 2")},
                          {Special("GainSkill", "target Self, skill Fire, quantity 9")}},
                .traits = {Trait::FireStarter}},
               {});

    // Play would run on past the draw and take a gained card off the deck, so the card is tapped
    // and the turn stepped.
    Duel::Tap(duel.HeroSide().cards.hand[0]);
    duel.StepUntil(BattleState::EndTurn);
    // The hero already has the first level of the skill, so the gain goes on with cards 1 and 2,
    // and the later one lies on top.
    EXPECT_EQ(TopOf(duel.HeroSide(), 2), (Places{2, 1}));

    duel.Run();
    duel.Play(1);
    // Nine more are asked for, but after 1 + 2 levels just two are left. The skill ends at 5, with
    // 2 + 2 = 4 cards gained by these actions.
    EXPECT_EQ(duel.HeroSide().SkillLevel(Skill::Fire), 5);
    EXPECT_EQ(duel.view.heroLayout.cardsGained, 4);
}

TEST(CardActions, FavourAndGoldReachTheRunOnceDespiteThePrediction) {
    TestRun run;
    run.share = 0.5f;
    const Act toll = Special("Gold", "quantity 30");

    Duel duel;
    duel.Begin({.cards = {{Hit(4), Special("Favour", "quantityCondition damageDealt"),
                           Special("Favour", "quantity 2"), toll}}},
               {.cards = {{Block("Any", 1), toll}, {toll, toll}}});

    duel.Play(0);
    // The block takes 1 off the hit of 4, so the damage dealt gives 3 favour and the fixed amount
    // 2 more.
    EXPECT_EQ(duel.hero->Favour(), 5);
    // A toll of 30 moves the share by 0.3, and the first turn does so once: 0.5 + 0.3.
    EXPECT_FLOAT_EQ(run.share, 0.8f);

    duel.Play(1);
    // The share stops at 1, as even one more toll on top of 0.8 would make 1.1.
    EXPECT_FLOAT_EQ(run.share, 1.0f);
}

TEST(CardActions, OnlyBasicResultsRunInALethalTurn) {
    Duel duel;
    duel.Begin({.cards = {{Then(Hit(1), Special("Favour", "quantity 1"))},
                          {Then(Hit(9), Special("Favour", "quantity 1"))}}},
               {});
    duel.Play(0);
    duel.Play(1);

    // The two hits add up to the monster's 10 health, so the second is lethal and the favour
    // behind it is not paid.
    EXPECT_EQ(duel.hero->Favour(), 1);
}

TEST(CardActions, MapFavoursCompleteOrCancel) {
    Duel duel;
    duel.Begin({.blanks = 3}, {.blanks = 0});

    TestRun run;
    run.hero = duel.hero;
    run.screen = &duel.view;

    std::string log;
    // Both endings write to the same log, so the string compared last shows how each action ended
    // and in which order.
    const auto spend = [&](const Act& act) {
        const CardActionPtr action = duel.Read(act);
        action->ExecuteCompleteCallback.Add([&] { log += "done "; });
        action->ExecuteCanceledCallback.Add([&] { log += "cancelled "; });
        action->Execute(nullptr);
    };
    const auto answer = [&run](BattleCardPtr card) { run.onAnswer.TakeAndFire(card); };

    spend(Special("BurnClassCard"));
    // The first answer picks a card and the second confirms it, so the null that follows cancels
    // and nothing is burned.
    answer(run.offered[0]);
    answer(nullptr);

    spend(Special("BurnClassCard"));
    answer(run.offered[1]);
    // A card as the second answer confirms. What is burned is the card picked first, not the one
    // passed here.
    answer(run.offered[0]);
    duel.view.Advance();

    ASSERT_EQ(duel.hero->ClassCards().size(), 2u);
    // Cards 0 and 2 remain of the three.
    EXPECT_EQ(duel.hero->ClassCards()[1]->groupIndex, 2);
    EXPECT_TRUE(run.deckDirty);
    EXPECT_EQ(duel.view.cardViews, 0);

    spend(Special("DungeonDiscardHand"));
    // The test itself reports that the move has ended.
    run.onMoved.TakeAndFire();
    EXPECT_EQ(run.handSize, 7);

    spend(Special("DungeonDraw", "cardtype MONSTER"));
    // DungeonDraw needs no answer, so its entry is in the log as soon as it has been executed.
    EXPECT_EQ(log, "cancelled done done done ");
}

TEST(CardActions, StickersAddNothingToTheHolder) {
    Duel duel;
    duel.Begin({.traits = {Trait::Ragecaster}}, {.cards = {{Hit(1)}}, .traits = {Trait::Bulwark}});

    // A stray bonus attack would make Bulwark expect 1 damage.
    Duel::Tap(duel.HeroSide().cards.hand[0]);
    // This action is never played. It is parsed in mid-turn for the hero who is fighting, so
    // whatever it gains has to stay on it and not reach the battle.
    duel.Read(Hit(1, "unblockable true"))->AsBasic()->ParseBonuses(&duel.HeroSide(), {.stickerOnly = true});
    duel.StepUntil(BattleState::PreDefend);
    EXPECT_TRUE(duel.MonsterSide().CanTrigger(Trait::Bulwark));
}

TEST(CardActions, StickersFollowAHeroOutsideBattle) {
    Duel duel;
    duel.Begin({.traits = {Trait::Blessed, Trait::Ranged, Trait::Bisect}}, {.blanks = 0});
    // There is no battle to pass, so bonuses have to be worked out from the hero alone.
    HeroBattleEntity holder(nullptr, duel.hero);

    const auto parsed = [&](const Act& act) {
        const CardActionPtr action = duel.Read(act);
        action->AsBasic()->ParseBonuses(&holder, {.stickerOnly = true});
        return action;
    };

    // The traits add 1 to healing and nothing to a spell, while a hit keeps its 3 damage and
    // becomes quick.
    EXPECT_EQ(parsed(Heal(1))->TotalDamage(), 2);
    EXPECT_EQ(parsed(Spell(1))->TotalDamage(), 1);
    EXPECT_EQ(parsed(Hit(3))->AutoName(), "atk_3_physical_quick");
    // Both actions carry a quantity of 2, but it becomes part of the name for Draw and not for
    // None.
    EXPECT_EQ(parsed(Basic("None", "quantity 2"))->AutoName(), "none_");
    EXPECT_EQ(parsed(Basic("Draw", "quantity 2"))->AutoName(), "draw_2");

    const CardActionPtr vulnerable = duel.Read(Spell(1));
    vulnerable->AsBasic()->AddBonus({.damage = 1, .quick = true, .fromOpponent = true, .noSticker = true});
    // The clone takes over what the bonus does, 1 + 1 = 2 damage and quickness, but drops the
    // marks for its origin and for having no sticker.
    const CardActionPtr copy = vulnerable->PreCalcClone();
    // This refers into copy, which has to outlive it.
    const BasicCardAction& twinCopy = *copy->AsBasic();
    ASSERT_EQ(twinCopy.AllBonuses().size(), 1u);
    EXPECT_EQ(twinCopy.TotalDamage(), 2);
    EXPECT_TRUE(twinCopy.Quick());
    EXPECT_FALSE(twinCopy.AllBonuses()[0].fromOpponent || twinCopy.AllBonuses()[0].noSticker);
}

TEST(CardFaces, LayOutTheirRows) {
    using enum BattleIconType;

    Duel duel;
    const auto rows = [&duel](const Act& act, int sets = 1) {
        return duel.Read(act)->PaseCardDisplay(sets, 0);
    };
    const Act fancy = Hit(2, "quick true, unblockable true");

    EXPECT_EQ(rows(fancy),
              (CardRows{{DmgPhysical, 2}, {Unblockable, 1}, {.icon = Quick, .c = 1, .noBreak = true}}));
    // With two sets to show, Unblockable no longer starts a line of its own.
    EXPECT_TRUE(rows(fancy, 2)[1].noBreak);
    // A block of 0 stands for everything, so the face says ALL in place of a number.
    EXPECT_EQ(rows(Block("Any", 0)), (CardRows{{BlockAny, 1, "", "ALL"}}));
    EXPECT_EQ(rows(Special("Effect", "damageType Magical, damage 2")),
              (CardRows{{DmgMagical, 2, "Deal", "a turn"}}));
    EXPECT_EQ(rows(Special("NextAttack", "damageType Physical, damage 2")),
              (CardRows{{DmgPhysical, 2, "+", "to next"}, {.icon = DmgPhysical, .c = 1, .noBreak = true}}));
    EXPECT_EQ(rows(Gain("Tough", 3)), (CardRows{{.pre_str = "Gain", .preHeight = 24},
                                                {.preHeight = 24, .trait = Trait::Tough},
                                                {.pre_str = "for 3 turns", .preHeight = 24}}));
}

/// Every skill that a class, a hero or a monster is authored with.
std::vector<std::string> AuthoredSkills(engine::Loader& assets) {
    std::vector<std::string> paths = assets.List("Data/Classes/Cards");
    std::ranges::copy(assets.List("Data/CardData/Skills/Hero"), std::back_inserter(paths));
    std::ranges::copy(assets.List("Data/CardData/Skills/Monster"), std::back_inserter(paths));
    return paths;
}

TEST(CardFaces, EveryAuthoredCardSaysWhatItDoes) {
    Duel duel;
    engine::Loader& assets = duel.stage.Assets();
    duel.Deal({}, {});

    const std::vector<std::string> paths = AuthoredSkills(assets);
    // With an empty list the loop below would pass without having looked at a card.
    ASSERT_FALSE(paths.empty());

    // A missing interface string is logged as an error, which fails the test.
    for (const std::string& path : paths) {
        const auto skill = assets.Get<SkillData>(path);
        for (const BattleCardPtr& card : skill->cards) {
            SCOPED_TRACE(path + ": " + card->Data->cardTitle.text);
            const std::string text = WithHearts(card->Data->Description());
            // A comma at the end is a clause joined to nothing, and a brace is a placeholder that
            // was not filled in.
            EXPECT_FALSE(text.empty() || text.ends_with(',') || text.find('{') != std::string::npos) << text;

            for (const CardActionSet& set : card->Actions()) {
                // The rows are not compared, because building them is enough to bring out a
                // missing string.
                set.action->PaseCardDisplay(1, 0);
            }
        }
    }
}

// A card that does several things says them in one sentence, joined as its language joins clauses, and what
// follows a hit is set after it as that language sets a colon.
TEST(CardFaces, ACardsActionsAreJoinedAsItsLanguageJoinsThem) {
    // The full-width marks have no blank after them, unlike the English and Korean ones.
    const struct {
        LOCALE language;
        std::string_view comma;
        std::string_view colon;
    } languages[] = {{LOCALE::EN, ", ", ": "},
                     {LOCALE::ZHHANS, "，", "："},
                     {LOCALE::ZHHANT, "，", "："},
                     {LOCALE::JA, "、", "："},
                     {LOCALE::KO, ", ", ": "}};

    Duel duel;
    engine::Loader& assets = duel.stage.Assets();
    duel.Deal({}, {});
    const std::vector<std::string> paths = AuthoredSkills(assets);

    for (const auto& [language, comma, colon] : languages) {
        duel.locale.SwitchTo(language);
        int joined = 0;
        int followed = 0;
        for (const std::string& path : paths) {
            const auto skill = assets.Get<SkillData>(path);
            for (const BattleCardPtr& card : skill->cards) {
                const CardActionSets& sets = card->Data->actions;
                const std::string text = card->Data->Description();
                SCOPED_TRACE(
                    fmt::format("{} {}: {}", LocaleCode(language), card->Data->cardTitle.text, text));
                const std::string first = sets.empty() || !sets[0].action
                                              ? std::string()
                                              : std::string(engine::Trim(sets[0].action->Description()));
                // If the first action says nothing, there is no known start of the sentence to
                // look for a joiner after.
                if (first.empty()) {
                    continue;
                }
                if (sets.size() >= 2) {
                    ++joined;
                    EXPECT_TRUE(text.starts_with(first + std::string(comma)));
                }
                // A text cannot begin with both joiners, so an authored card must not have a
                // second set as well as a described result in its first.
                if (!sets[0].resultActions.empty() && !sets[0].resultActions[0]->Description().empty()) {
                    ++followed;
                    EXPECT_TRUE(text.starts_with(first + std::string(colon)));
                }
                // In these languages a plain comma or colon followed by a blank, wherever it
                // stands in the text, is a joiner that did not follow the language.
                if (comma != ", ") {
                    EXPECT_EQ(text.find(", "), std::string::npos);
                    EXPECT_EQ(text.find(": "), std::string::npos);
                }
            }
        }
        // The counts make sure that the checks above have really run, and not been skipped card by
        // card.
        EXPECT_GT(joined, 20) << LocaleCode(language);
        EXPECT_GT(followed, 0) << LocaleCode(language);
    }
}

TEST(CardPiles, ARefillLeavesTheOldDeckUnderneathInReverse) {
    Duel duel;
    duel.Deal({}, {.blanks = 5});
    BattleCardGroup& piles = duel.MonsterSide().cards;
    const BattleCardList before = piles.deck;

    // The top of a pile is its last element and a braced list is evaluated from left to right, so
    // this takes before[4] and then before[3].
    piles.discard = {piles.TopDeck(0, true), piles.TopDeck(0, true)};
    piles.DiscardToDeck();
    piles.shuffleDeck(false);

    ASSERT_EQ(piles.deck.size(), 5u);
    // The three cards that stayed, before[0] to before[2], now lie at the bottom turned over, so
    // before[2] comes first. The order of the two refilled cards above them is left unchecked.
    EXPECT_EQ(piles.deck[0], before[2]);
    EXPECT_EQ(piles.deck[1], before[1]);
}

TEST(CardPiles, MonsterTraitsShapeTheDeck) {
    struct Case {
        Trait trait;
        Skill skill;
        std::size_t size;
        Places top;
    };

    Duel duel;
    for (const Case& test : std::vector<Case>{{Trait::Skilled, Skill::Debug, 4, {}},
                                              {Trait::Streaming, Skill::Debug, 8, {}},
                                              {Trait::Snowmanable, Skill::Adorable, 6, {0, 1, 2, 3, 4, 5}}}) {
        // Deal leaves the deck as the traits made it, whereas Begin would go on to stack it and
        // run the battle.
        duel.Deal({}, {.traits = {test.trait}, .skill = test.skill});
        EXPECT_EQ(duel.MonsterSide().cards.deck.size(), test.size);
        // Where the case gives no top cards this compares two empty lists, and the size is all
        // that is tested.
        EXPECT_EQ(TopOf(duel.MonsterSide(), static_cast<int>(test.top.size())), test.top);

        duel.manager.GameOver(VictoryState::Lose);
        duel.Run();
    }
}

TEST(BattleTraits, AuthorsAreOfferedNeitherScarsNorBlessings) {
    // These are exact counts, so adding or removing a trait that authors are offered means
    // changing them here.
    EXPECT_EQ(BattleTrait::HeroTraitsPopupList().size(), 98u);
    EXPECT_EQ(BattleTrait::MonsterTraitsPopupList().size(), 99u);
    EXPECT_EQ(BattleTrait::HeroTraitsPopupList().front(), "A/Aggressive");
}

} // namespace
} // namespace ostrel
