/*
 * Checks where the cards of a carousel lie and how it reacts to paging, dragging and removal. The
 * first test compares the placement formulas with worked numbers; the others deal plain cards into
 * a real carousel and expect to find the same numbers on the views. Clicks and playable cards are
 * counted to tell a drag from a tap.
 */
#include "presentation/cards/card_carosel.h"

#include "app/widgets/fader.h"
#include "card_table.h"
#include "presentation/cards/carosel_place.h"

namespace ostrel {
namespace {

using engine::Vec2;

TEST(CaroselPlace, FollowsTheRowTheFanAndTheTightFan) {
    // Row places are 300 apart, so the first of six lies at -2.5 * 300 = -750. In the fan, the
    // nearest neighbour has values of its own; from the second place on, each place adds 3.5
    // degrees and takes off 0.05 of scale. Cards on the left tilt positively, those on the right
    // negatively. Beyond place 13 on either side the pose stays the same.
    const std::pair<CaroselPlace, CaroselPlace> cases[] = {
        {CaroselPlace::InRow(0, 6), {{-750, 0}, 0.0f, 1.0f}},
        {CaroselPlace::InFan(-1), {{-280, -10}, 3.0f, 0.95f}},
        {CaroselPlace::InFan(2), {{400, -30}, -7.0f, 0.85f}},
        {CaroselPlace::InFan(-5), {{-520, -45}, 17.5f, 0.7f}},
        {CaroselPlace::InFan(13), {{664, -85}, -45.5f, 0.3f}},
        {CaroselPlace::InFan(19), CaroselPlace::InFan(13)},
        {CaroselPlace::InFan(-24), CaroselPlace::InFan(-13)},
        {CaroselPlace::Overlapped(0, 5), {{-240, -46}, 9.0f, 1.0f}},
        {CaroselPlace::Overlapped(2, 4), {{60, -20}, -2.25f, 1.0f}},
        {CaroselPlace::Overlapped(3, 4), {{180, -29}, -6.75f, 1.0f}},
    };

    for (const auto& [place, expected] : cases) {
        EXPECT_EQ(place.position, expected.position);
        EXPECT_FLOAT_EQ(place.degrees, expected.degrees);
        EXPECT_FLOAT_EQ(place.scale, expected.scale);
    }
}

class Carosel : public testing::Test {
protected:
    static constexpr Vec2 Middle{960.0f, 540.0f};

    void Deal(int count) {
        for (int i = 0; i < count; ++i) {
            cards.push_back(CardTable::Plain());
            table.Lay(cards.back()).SetOnClickCallback([this](const BattleCardPtr&) { ++clicks; });
        }
        // The carousel takes the cards after they are laid, so each already has its view.
        carosel.AddCards(cards, {.centered = true});
        table.Step();
    }

    MonoBattleCard& View(int index) const { return dynamic_cast<MonoBattleCard&>(*cards[index]->ViewCard); }
    int Playable() const { return static_cast<int>(std::ranges::count_if(cards, &BattleCard::Playable)); }

    CardTable table;
    CardCarosel& carosel = *table.Instantiate<CardCarosel>("Cards/CardCarosel", table.top);
    BattleCardList cards;
    int clicks = 0;
};

TEST_F(Carosel, FansOutFromTheSeventhCardWithTheCentreInFront) {
    carosel.disableBackCards = true;
    Deal(7);

    // The middle of seven is index 3, and as the last of seven siblings it has sibling index 6.
    // Card 5 is two places to its right, hence the x of 400.
    EXPECT_EQ(carosel.FrontNav(), &View(3));
    EXPECT_EQ(View(3).Self().SiblingIndex(), 6);
    EXPECT_EQ(View(5).Self().LocalPosition().x, 400.0f);
    EXPECT_EQ(View(5).greyOut->Alpha(), 0.4f);
    EXPECT_EQ(Playable(), 3);

    carosel.RemoveCard(*cards[0], true);
    // The test's own list keeps the removed card, so View(1) is now the first of six and takes the
    // row's first place.
    EXPECT_EQ(View(1).Self().LocalPosition().x, -750.0f);
    EXPECT_EQ(View(5).greyOut->Alpha(), 0.0f);
}

TEST_F(Carosel, PagesWithinItsEndsAndPassesOverDestroyedCards) {
    carosel.Page(1);
    EXPECT_EQ(carosel.FrontNav(), nullptr);

    Deal(3);
    cards[0]->Destroy();
    table.Step();
    carosel.Page(1);
    carosel.Page(1);
    table.RunFor(0.5f);

    // The destroyed card still counts in the numbering: from the middle, the first page reaches 2
    // and the second has nowhere to go. Only NavCards leaves it out.
    EXPECT_EQ(carosel.Index(), 2);
    EXPECT_EQ(View(1).Self().LocalPosition().x, -280.0f);
    EXPECT_EQ(carosel.NavCards().size(), 2u);
}

TEST_F(Carosel, ADragTurnsTheFanAndPlaysNothingButATapDoes) {
    Deal(8);
    int scrolls = 0;
    carosel.onScroll.Add([&] { ++scrolls; });

    table.Press(Middle);
    table.MoveTo(Middle + Vec2{250.0f, 0.0f});
    EXPECT_EQ(carosel.Index(), 2);
    EXPECT_EQ(Playable(), 0);

    table.MoveTo(Middle + Vec2{600.0f, 0.0f});
    table.Release();
    table.Step(3);
    EXPECT_EQ(carosel.Index(), 1);
    // The index moves on during the drag, first to 2 and then to 1, yet the whole drag is reported
    // as one scroll.
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(clicks, 0);

    table.Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Carosel, TheHandIsPlayableAgainAfterADragThatLeftTheUi) {
    table.top->Child(0)->SetActive(false);
    Deal(8);

    table.Press(Middle);
    table.MoveTo(Middle + Vec2{150.0f, 0.0f});
    // Without a drag under way the checks below would prove nothing, so the test stops here if the
    // cards are still playable.
    ASSERT_EQ(Playable(), 0);

    // The pointer is not released: moving it this far down has to end the drag by itself and make
    // all eight cards playable again.
    table.MoveTo(Middle + Vec2{150.0f, 400.0f});
    table.Step(3);
    EXPECT_FALSE(carosel.IsDragging());
    EXPECT_EQ(Playable(), 8);
}

} // namespace
} // namespace ostrel
