/*
 * Tests a battle card from its data to its touchable view. The first tests write cards as JSON and
 * compare the lines of the face and the planned stickers, before and after the card evolves. The
 * later ones lay a plain card on a table and drive it with taps, hovers and passing time,
 * collecting the names of the callbacks that fire. Simulated time moves only when the table is
 * stepped or run, so the order of input, step and expectation matters.
 */
#include "battle/hero_battle_entity.h"
#include "card_table.h"
#include "content/hero.h"
#include "content/hero_data.h"
#include "content/records/class_data.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "presentation/cards/battle_face.h"

namespace ostrel {
namespace {

using Calls = std::vector<std::string>;

/// The lines joined by " | ", with dividers in brackets.
std::string Spell(const BattleFace& face) {
    Calls lines;
    for (const FaceLine& line : face.lines) {
        Calls pieces;
        for (const FacePiece& piece : line.pieces) {
            pieces.emplace_back(piece.IsIcon() ? engine::EnumName(piece.icon) : piece.text);
        }
        // A divider line is written from its divider text alone, so pieces on such a line would
        // not show up in the comparison.
        lines.push_back(line.IsDivider() ? "[" + line.divider + "]" : engine::Join(pieces, " "));
    }
    return engine::Join(lines, " | ");
}

TEST(BattleFace, PutsActionsIntoRowsUnderTheirDividers) {
    const std::string hit = R"({"kind": "Attack", "damageType": "Physical", "damage": 1})";
    const std::string quickHit =
        R"({"kind": "Attack", "damageType": "Physical", "damage": 1, "quick": true})";
    const std::string draw = R"({"kind": "Draw", "quantity": 2})";
    const std::string drain = R"({"kind": "Heal", "quantityCondition": "damageDealt"})";
    const std::string grow = R"({"type": "EvolveAction", "target": "Self"})";
    // The result holds a draw and a hit, yet the expected face names only the draw's two cards
    // under "if it hits".
    const std::string onHit = R"({"action": )" + hit + R"(, "resultActions": [)" + draw + "," + hit + "]}";

    // Its only row continues a line, although there is none yet.
    const std::string perCard =
        R"({"kind": "Attack", "damageType": "Physical", "dmgMultiplier": "DamageTaken"})";

    // Each action gets a row of its own unless actionsPerRow groups them: [2] puts the hit and the
    // draw together and leaves the third action to the next row. "Quick" stands on its own row
    // when the hit is the only action, but joins the hit's row when a draw follows. The text in
    // `more` is spliced in after the closing bracket of the actions, so it has to begin with a
    // comma.
    const struct {
        Calls actions;
        std::string more;
        std::string face;
    } cases[] = {
        {{hit, draw}, "", "DmgPhysical | Card Card"},
        {{hit, draw, hit}, R"(, "actionsPerRow": [2])", "DmgPhysical Card Card | DmgPhysical"},
        {{quickHit}, "", "DmgPhysical | Quick"},
        {{quickHit, draw}, "", "DmgPhysical Quick | Card Card"},
        {{hit, drain}, "", "DmgPhysical | [per damage] | Heart"},
        {{onHit}, "", "DmgPhysical | [if it hits] | Card Card"},
        {{perCard}, "", "/ damage taken"},
        {{hit, grow},
         R"(, "evolutions": [)" + hit + "]",
         "DmgPhysical | [after playing] | Grows stronger DmgPhysical"},
    };

    CardTable table;
    for (const auto& [actions, more, face] : cases) {
        const auto card =
            table.Write(R"({"cardTitle": "T", "actions": [)" + engine::Join(actions, ",") + "]" + more + "}");
        EXPECT_EQ(Spell(BattleFace::Of(*card)), face);

        // Once evolved, the card shows the evolution's hit alone: the divider and the promise to
        // grow are gone.
        if (card->CanEvolve()) {
            card->Evolve();
            EXPECT_EQ(Spell(BattleFace::Of(*card)), "DmgPhysical");
        }
    }
}

TEST(BattleFace, MarksTheBonusesOfItsHolderAndOfItsGrowthWithStickers) {
    using enum BattleIconType;
    using Kinds = std::vector<BattleIconType>;

    CardTable table;
    const auto card = table.Write(R"({"cardTitle": "T", "actions": [
        {"kind": "Attack", "damageType": "Magical", "damage": 1},
        {"kind": "Heal", "quantityCondition": "damageDealt"},
        {"type": "EvolveAction", "target": "Self"}],
        "evolutions": [{"kind": "Attack", "damageType": "Magical", "quick": true},
                       {"kind": "Attack", "damageType": "Magical", "damage": 7}]})");
    // Reads the card's actions and holder afresh at each call, so the same plan changes after
    // Evolve or SetHolder.
    const auto plan = [&](bool hasIcons) {
        return StickerPlan::Of(card->CopyActions(), card->Holder(), hasIcons);
    };

    card->Evolve();
    // Without a holder, the only sticker comes from growth: the first evolution made the attack
    // quick.
    EXPECT_EQ(plan(true).main, Kinds{Quick});

    auto record = std::make_shared<HeroData>();
    record->SetClass(ClassData::classList()->classes.front());
    record->scars = {Trait::DeathRay, Trait::Blessed, Trait::Crone3};
    HeroBattleEntity holder(nullptr, std::make_shared<Hero>(record));
    card->SetHolder(&holder);

    // The holder brings two magical damage stickers to the main part, placed after the one from
    // growth, and a heart to the result part. Without icons on the face, the main stickers are
    // listed as actionless instead.
    EXPECT_EQ(plan(true).main, (Kinds{Quick, DmgMagical, DmgMagical}));
    EXPECT_EQ(plan(true).result, Kinds{Heart});
    EXPECT_EQ(plan(false).actionless, plan(true).main);

    card->Evolve();
    const MonoBattleCard& view = table.Lay(card);
    // The second evolution has a damage of 7, more than the six stickers expected to be visible.
    EXPECT_EQ(CardTable::ShownChildren(*view.Self().Find("stickers")), 6);
    EXPECT_EQ(CardTable::ShownChildren(*view.Self().Find("resultStickers")), 1);
}

class BattleCardView : public testing::Test {
protected:
    // The members are initialised in the order of their declaration, so the view is already laid
    // out when the callbacks are attached here. Moving `view` above `table` or `card` would break
    // that.
    BattleCardView() {
        view.SetOnClickCallback(Note("click"));
        view.OnPointerDownCallback = Note("down");
        view.OnPointerUpCallback = Note("up");
        table.Step();
    }

    // The callback keeps the bare pointer, not a copy of the text, so pass string literals.
    BattleCardCallback Note(const char* what) {
        return [this, what](const BattleCardPtr&) { calls.emplace_back(what); };
    }

    // Hands over the calls and leaves the list empty, so each expectation sees only what its own
    // tap caused. The step gives the view a frame in which to react.
    Calls Tapped(const engine::Target& target) {
        table.Tap(target);
        table.Step();
        return std::exchange(calls, {});
    }

    CardTable table;
    BattleCardPtr card = CardTable::Plain();
    MonoBattleCard& view = table.Lay(card);
    Calls calls;
};

TEST_F(BattleCardView, ATapClicksItUnlessItIsFrozenOrBeingDragged) {
    EXPECT_EQ(Tapped(view), (Calls{"down", "click"}));

    // While dragged, a tap ends in "up" where it otherwise ends in "click"; a single tap does not
    // report both.
    view.Dragging(true);
    EXPECT_TRUE(view.canvas->OverrideSorting());
    EXPECT_EQ(Tapped(view), (Calls{"down", "up"}));

    view.Dragging(false);
    // No frame passes between the end of the drag and this submit, and it must not count as a
    // click.
    view.OnSubmit();
    EXPECT_EQ(calls, Calls{});
    table.Step();

    card->Freeze(1, false);
    EXPECT_EQ(Tapped(view), Calls{});
    // A frozen card does not even report "down"; the override gives it the full tap back while the
    // freeze stays.
    card->SetFrozenOverride(true);
    EXPECT_EQ(Tapped(view), (Calls{"down", "click"}));
}

TEST_F(BattleCardView, ExplainsItselfSoonerToAFingerThanToTheMouseAndNeverWhenConfused) {
    // A held finger gets the tooltip within 0.2 seconds. A hovering mouse still has none after 0.5
    // and has it by 1.2, so the mouse's delay must lie between those two.
    table.Press(view);
    table.RunFor(0.2f);
    EXPECT_TRUE(view.IsShowingTooltip());
    table.Release();
    EXPECT_FALSE(view.IsShowingTooltip());

    table.Hover(view);
    table.RunFor(0.5f);
    EXPECT_FALSE(view.IsShowingTooltip());
    table.RunFor(0.7f);
    EXPECT_TRUE(view.IsShowingTooltip());

    view.HideTooltip();
    // The tooltip is still waiting out its 0.1 seconds when confusion sets in, so Confused has to
    // stop one that is already on its way.
    view.ShowTooltip(0.1f);
    view.Confused(true);
    table.RunFor(0.5f);
    EXPECT_FALSE(view.IsShowingTooltip());
}

TEST_F(BattleCardView, AFingerCanReachItsArrows) {
    view.SetOnArrowRightClickCallback(Note("right"));
    // This tap only prepares the view, and its calls are dropped. Afterwards the right arrow,
    // which has a handler, can be tapped, while the left one, which was given none, cannot be
    // reached.
    Tapped(view);

    EXPECT_EQ(Tapped("arrowRight"), Calls{"right"});
    EXPECT_FALSE(table.CanReach("arrowLeft"));
}

TEST_F(BattleCardView, ChangesFaceAsItTurnsOrWhenItsHolderIsTurned) {
    view.ShowBack(1.0f);
    EXPECT_TRUE(view.ShowingFront());
    table.RunFor(1.0f);
    EXPECT_FALSE(view.ShowingFront());

    engine::Node* deck = table.top->CreateChild("deck");
    deck->SetLocalRotation({0.0f, 180.0f, 0.0f});
    // Keeping the local pose lets the deck's half turn add to the card's own: 180 and 180 degrees
    // make a full turn, and the front faces the viewer again. Keeping the world pose would leave
    // the card as it was.
    view.Self().SetParent(deck, engine::Keep::LocalPose);
    table.Step();
    EXPECT_TRUE(view.ShowingFront());
}

TEST_F(BattleCardView, ReportsItsBurningOnceToAHandlerThatDestroysIt) {
    // The handler destroys the view while the view is still reporting, so `view` must not be used
    // after the run. This reference turns false once its object is gone.
    const engine::Ref<MonoBattleCard> watched = &view;
    view.burnCompleteCallback.Add([&] {
        calls.emplace_back("burnt");
        card->Burn();
    });

    view.Burn();
    table.RunFor(3.0f);

    EXPECT_EQ(calls, Calls{"burnt"});
    EXPECT_FALSE(watched);
}

TEST_F(BattleCardView, GrowsAwayFromItsAnchor) {
    using enum MonoCardCommon::CardHoverAnchorType;
    const std::pair<MonoCardCommon::CardHoverAnchorType, engine::Vec2> cases[] = {
        {Top, {0, -100}}, {Bottom, {0, 100}}, {BottomLeft, {50, 100}}, {Center, {0, 0}}, {Custom, {0, 70}}};

    // Only the Custom anchor uses this value; the other anchors must give their fixed offsets
    // although it is set.
    view.cardHoverYOffset = 70.0f;
    for (const auto& [anchor, offset] : cases) {
        view.hoverAnchorType = anchor;
        EXPECT_EQ(engine::Vec2(view.GetHoverOffset()), offset) << engine::EnumName(anchor);
    }
}

} // namespace
} // namespace ostrel
