/*
 * Plays two scripted battles between one hero and one monster at three screen sizes, taking a
 * picture at each chosen moment. Hovering and the choice screen come first, then a win that is
 * played out, then a defeat forced on a second battle. The steps share one arena and build on each
 * other, so a changed wait or a pointer left elsewhere can upset the steps after it. Two
 * expectations check the layout; otherwise the test shows that the moments can be reached.
 */
#include "app/widgets/tooltip.h"
#include "content/hero.h"
#include "content/monster.h"
#include "content/records/monster_data.h"
#include "engine/render/screen_space.h"
#include "engine/ui/button.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/mono_battle_card.h"
#include "support/arena.h"

namespace ostrel {
namespace {

/// Walks through every moment of a battle. With OSTREL_SHOTS set, each is saved as a picture.
class BattleTour : public testing::TestWithParam<engine::Int2> {
protected:
    // Only the width tells the sizes apart, as in "battle-1280-intro", so two sizes of equal width
    // would share their picture names.
    void Snap(std::string_view moment) { arena.Snap(fmt::format("battle-{}-{}", GetParam().x, moment)); }

    // Waits for the battle to enter the state and then lets the given seconds pass, so that a
    // picture can fall in the middle of what the state sets going.
    void RunTo(BattleState state, float secondsMore) {
        arena.RunUntil([&] { return arena.Battle().GetState() == state; });
        arena.RunFor(secondsMore);
    }

    Arena arena{{.pixels = GetParam(), .pointer = PointerKind::Mouse}};
};

TEST_P(BattleTour, EverythingCanBeReached) {
    // The third card holds four hits of 6, together 24, which is the ogre's whole health. Weaker
    // hits or a healthier ogre could keep the victory below from coming.
    const std::shared_ptr<Hero> hero =
        MakeHero({.cards = {{Block("Physical", 2), Spell(2), Then(Hit(2, "unblockable true"), Heal(1))},
                            {Special("KeepDiscard", "target Enemy, quantity 1"), Draw(3)},
                            std::vector(4, Hit(6, "quick true"))},
                  .traits = {Trait::FountainHunter, Trait::Selective, Trait::Sponsored, Trait::RuneHunter},
                  .health = 14,
                  .skill = Skill::Chump});
    hero->heroData()->Randomise();
    hero->AddFavour(2);
    hero->AddFountain(FountainData::Name::Combustion);

    const auto ogre = MakeMonster({.cards = std::vector<TestCard>(9, {Hit(3), Spell(1), Block("Magical", 1)}),
                                   .traits = {Trait::Predictable},
                                   .health = 24,
                                   .blanks = 0,
                                   .name = "Barrel Ogre"});
    ogre->spriteOverride = "Barrelogre";
    arena.Start(hero, std::make_shared<Monster>(ogre));
    Stack(arena.Battle().hero->cards);

    arena.RunFor(0.8f);
    Snap("intro");
    arena.RunToHerosTurn();
    arena.Hover(arena.HandCard(0).front);
    arena.RunFor(1.2f);
    Snap("hand");

    arena.Hover(arena.Screen().monsterLayout->traits->Child(0));
    arena.RunFor(0.3f);
    Snap("trait");
    arena.Hover(arena.Screen().monsterLayout->played->Child(0));
    arena.RunFor(1.2f);
    Snap("tooltip");
    const engine::Node& tooltip = arena.Screen().monsterLayout->played->GetInChildren<Tooltip>()->Self();
    EXPECT_LT(engine::ScreenRectOf(tooltip).max.y, engine::ScreenSize().y);
    arena.Screen().InputButton(InputManager::Button::Context1);
    arena.RunFor(0.3f);
    Snap("traits");
    arena.Screen().TraitToggleOverride(false);
    arena.Screen().ShowFountains();
    arena.Hover(arena.Screen().favour->favourStone);
    arena.RunFor(0.5f);
    // The pointer goes from the stone to the second slot before the third is tested, so slot3 has
    // to be reachable while the pointer is already among the slots.
    arena.MoveTo(arena.Screen().favour->slot2);
    arena.RunFor(0.5f);
    Snap("favour");
    EXPECT_TRUE(arena.CanReach(arena.Screen().favour->slot3));
    arena.Screen().HideFountains();
    arena.Hover(engine::ScreenSize() * 0.5f);
    arena.RunFor(0.5f);

    arena.PlayCard(0);
    RunTo(BattleState::PreCalculate, 0.0f);
    Snap("lanes");
    RunTo(BattleState::ResolveDefend, 0.7f);
    Snap("block");
    RunTo(BattleState::ResolveAttack, 1.0f);
    Snap("attack");

    arena.RunToHerosTurn();
    arena.PlayCard(1);
    arena.RunUntil([&] { return arena.Screen().IsAwaitingChoice(); });
    arena.RunFor(0.2f);
    Snap("choice");
    arena.Tap(arena.Screen().presentCancelButton);

    arena.RunToHerosTurn();
    arena.Screen().ProfitableGold(0.25f, 0.5f);
    arena.RunFor(0.7f);
    Snap("receipt");
    arena.RunFor(2.0f);
    arena.PlayCard(2);
    arena.RunUntil([&] { return arena.Battle().vic == VictoryState::Win; });
    arena.RunFor(1.3f);
    Snap("victory");
    arena.RunUntil([&] { return arena.outcome.has_value(); });

    // The ogre's data serves again under a new Monster, while the hero is the same object that has
    // just won. GameOver is called directly, so nobody has to play the battle out to lose it.
    arena.Start(hero, std::make_shared<Monster>(ogre));
    arena.RunToHerosTurn();
    arena.Battle().GameOver(VictoryState::Lose);
    arena.RunFor(1.3f);
    Snap("defeat");
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleTour,
                         testing::Values(engine::Int2(1280, 720), engine::Int2(1600, 720),
                                         engine::Int2(1024, 768)));

} // namespace
} // namespace ostrel
