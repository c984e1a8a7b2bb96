/*
 * Checks what a card shows and how it answers the pointer as its data, its scroll and its handlers
 * change. Most tests lay a card on a table, then show new data on the same view or press it, and
 * compare the texts and the active children that are left. Reusing the view is the point: what the
 * former data put there must not remain. The last test needs no table and checks the scaling
 * function on its own.
 */
#include "card_table.h"
#include "content/records/monster_data.h"
#include "content/records/treasure_data.h"
#include "map/layout_tile.h"
#include "presentation/cards/details_scale.h"

namespace ostrel {
namespace {

using Texts = std::vector<std::string>;

// The fixed health and skill make the details begin with "7" and "2 Stupidity", so the tests
// differ in the traits alone.
std::shared_ptr<MonsterData> MonsterWith(std::vector<Trait> traits) {
    auto monster = std::make_shared<MonsterData>();
    monster->health = 7;
    monster->skills = {{Skill::Stupidity, 2}};
    monster->traits = std::move(traits);
    return monster;
}

Texts Details(const MonoCard& view) {
    return CardTable::Texts(*view.Self().Find("details"));
}

TEST(MonoCard, ListsTheDetailsOfWhateverItIsGivenNext) {
    CardTable table;
    MonoCard& view = table.Lay(MonsterWith({Trait::Fury}));
    EXPECT_EQ(Details(view), (Texts{"7", "2 Stupidity", "Fury"}));

    auto item = std::make_shared<TreasureData>();
    item->slot = EquipmentSlot::Head;
    item->rarity = Rarity::Rare;
    item->skills = {{Skill::Stupidity, 1}};
    item->glory = 3;

    // Health is written with its sign, and a health of 0 gets no line at all. The glory of 3 is
    // absent from the details while the item has a slot.
    const std::pair<int, Texts> cases[] = {
        {-2, {"+1 Stupidity", "-2"}}, {3, {"+1 Stupidity", "+3"}}, {0, {"+1 Stupidity"}}};
    for (const auto& [health, details] : cases) {
        item->Health = health;
        view.Show(item);
        EXPECT_EQ(Details(view), details);
    }
    EXPECT_EQ(CardTable::ShownChildren(*view.Self().Find("vertical")), 2);

    // Health was left at 0 by the last case and the skills are now empty, so the single "3" is the
    // glory, which shows once the item has no slot.
    item->slot = EquipmentSlot::None;
    item->skills = {};
    view.Show(item);
    EXPECT_EQ(Details(view), Texts{"3"});
    EXPECT_EQ(CardTable::ShownChildren(*view.Self().Find("vertical")), 3);

    // A bare tile has nothing to list, so asking the card to unroll must leave it rolled up and
    // all its rows hidden.
    view.Show(std::make_shared<LayoutTile>());
    view.ScrollUp(2.0f, false);
    EXPECT_FALSE(view.IsUnrolled());
    EXPECT_EQ(CardTable::ShownChildren(*view.Self().Find("vertical")), 0);
}

TEST(MonoCard, UnrollsAndThenExplainsOnlyThePresentMonstersTraits) {
    CardTable table;
    MonoCard& view = table.Lay(MonsterWith({Trait::Fury, Trait::Burn, Trait::Brittle}));
    // The first monster had a third trait. Two tooltips at the end, not three, show that Brittle
    // was forgotten.
    view.Show(MonsterWith({Trait::Fury, Trait::Burn}));
    const auto tooltips = [&] { return CardTable::ShownChildren(*view.tooltipPosition); };

    // The second toggle comes 0.3 s into the unrolling and turns it back. A second later no
    // tooltip may have appeared from the unfinished opening, and the visuals are back at scale 1.
    EXPECT_TRUE(view.ToggleScoll(true));
    table.RunFor(0.3f);
    EXPECT_FALSE(view.ToggleScoll(true));
    table.RunFor(1.0f);
    EXPECT_EQ(tooltips(), 0);
    EXPECT_EQ(view.visuals->LocalScale().x, 1.0f);

    view.ToggleScoll(true);
    table.RunFor(1.0f);
    EXPECT_EQ(tooltips(), 2);
    EXPECT_EQ(view.visuals->LocalScale().x, 1.5f);
    // The visuals have grown to 1.5, yet the tooltips keep the card's own scale.
    EXPECT_NEAR(view.tooltipPosition->WorldScale().x / view.Self().WorldScale().x, 1.0f, 0.01f);
}

TEST(MonoCard, ClaimsAPressOnlyWhenItsHandlerUsedItAlsoThroughABadge) {
    CardTable table;
    MonoCard& view = table.Lay(MonsterWith({Trait::Fury}));
    view.ScrollUp(2.0f, false);
    table.RunFor(1.0f);

    int clicks = 0;
    // The release handler writes this flag into the event. When it is true the release has been
    // used, and no click may follow.
    bool usesRelease = false;
    view.SetOnClickCallback([&](CardEvent&) { ++clicks; });
    view.OnPointerUpCallback.Add([&](CardEvent& event) { event.handled = usesRelease; });

    table.Tap("badge");
    EXPECT_EQ(clicks, 1);

    usesRelease = true;
    table.Tap(view);
    EXPECT_EQ(clicks, 1);

    // The handler leaves the release unused again, so it is the disabled state alone that stops
    // this click.
    usesRelease = false;
    view.CardObj()->SetDisabled(true);
    table.Tap(view);
    EXPECT_EQ(clicks, 1);
}

TEST(MonoCard, StillTellsTheTutorialOfBeingExaminedOnceItsHandlersAreCleared) {
    CardTable table(PointerKind::Mouse);
    MonoCard& view = table.Lay(MonsterWith({}), {400.0f, 0.0f});
    Texts calls;
    view.ExamineCallback.Add([&](CardEvent&) { calls.emplace_back("examine"); });
    view.OnEnterCallback.Add([&](CardEvent&) { calls.emplace_back("enter"); });
    // Clearing drops the enter handler but keeps the examine one, so the hover below yields
    // "examine" and nothing else.
    view.ClearCallbacks();

    table.Hover(engine::Vec2{100.0f, 100.0f});
    table.Hover(view);

    EXPECT_EQ(calls, Texts{"examine"});
}

TEST(MonoCard, ShrinksItsDetailsButNeverToNothing) {
    EXPECT_EQ(DetailsScale(60.0f, 280.0f), 0.5f);
    EXPECT_EQ(DetailsScale(60.0f, 100.0f), 1.0f);
    // With nothing as its second argument the scale is a plain 1, a case where a bare division
    // would have no answer.
    EXPECT_EQ(DetailsScale(260.0f, 0.0f), 1.0f);
    EXPECT_GT(DetailsScale(260.0f, 100.0f), 0.0f);
}

} // namespace
} // namespace ostrel
