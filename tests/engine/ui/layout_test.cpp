/*
 * Checks the arithmetic of the layout components with sizes small enough to add up by hand. Most
 * tests build a tree from JSON, let a step or a direct rebuild place the children, and compare
 * each child's slot within its parent. Other changes, such as hiding a child or resizing the
 * window, then show what makes a layout run again. The rule for sharing out a line is tested by
 * itself, without nodes.
 */
#include "engine/ui/aspect_fitter.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/layout_element.h"
#include "support/stage.h"

namespace engine {
namespace {

/// The node's rectangle, measured from its parent's top left corner: left, top, width, height.
Vec4 Slot(const Node& node) {
    const Rect own = node.WorldRect();
    const Rect outer = node.Parent()->WorldRect();
    // World y grows upward while a slot counts down from the top, hence the difference of the two
    // upper edges. Rounding allows exact comparison.
    return glm::round(Vec4(own.min.x - outer.min.x, outer.max.y - own.max.y, own.Width(), own.Height()));
}

TEST(Layout, SharesALineByMinimumThenPreferenceThenFlexibility) {
    const std::vector<LineItem> rigid{{{10, 30, 0}}, {{20, 60, 0}}};
    const std::vector<LineItem> flexible{{{10, 30, 1}}, {{20, 60, 3}}};

    struct Case {
        const char* name;
        const std::vector<LineItem>& items;
        float room;
        std::vector<Extent> slots;
    };
    // Each item gives its minimum, preferred and flexible size, and each slot its start and
    // length. A room of 70 less the gap of 10 leaves 60, halfway between the minimum total of 30
    // and the preferred 90, so the items get 20 and 40. A room of 20 is 20 short of the minimum,
    // and centring puts half of that before the start, at -10. In the last case the spare 40 is
    // split 1 to 3.
    for (const Case& line : {
             Case{"too tight", rigid, 20, {{-10, 10}, {10, 20}}},
             Case{"halfway", rigid, 70, {{0, 20}, {30, 40}}},
             Case{"room to spare", rigid, 140, {{20, 30}, {60, 60}}},
             Case{"spare room taken", flexible, 140, {{0, 40}, {50, 90}}},
         }) {
        EXPECT_EQ(ShareLine(line.items, {0, line.room}, 10, 0.5f), line.slots) << line.name;
    }
}

TEST(Layout, ARowFollowsItsChildrenAndRestsOtherwise) {
    Stage stage;
    Node* row = stage.Build(R"({"size": [400, 100],
        "RowLayout": {"spacing": 10, "padding": [5, 0, 0, 20], "align": [0, 1]},
        "children": [{"name": "a", "size": 50}, {"name": "b", "size": 60, "pivot": [0, 0]},
                     {"name": "loose", "size": 10, "LayoutElement": {"ignored": true}},
                     {"name": "c", "size": 30}]})");
    const auto slotOfLast = [&] {
        stage.Step();
        return Slot(stage.Find("c"));
    };

    // Padding 5, then 50 and 60 for the first two children with a gap of 10 after each, gives 135.
    // The ignored child takes neither room nor a gap.
    EXPECT_EQ(slotOfLast(), Vec4(135, 20, 30, 30));
    EXPECT_EQ(Slot(stage.Find("b")), Vec4(65, 20, 60, 60));
    EXPECT_EQ(stage.Find("loose").LocalPosition(), Vec3(0));

    stage.Find("a").SetActive(false);
    EXPECT_EQ(slotOfLast().x, 75);
    stage.Find("b").SetWidth(100);
    EXPECT_EQ(slotOfLast().x, 115);
    row->Child(3)->SetAsFirstSibling();
    EXPECT_EQ(slotOfLast().x, 5);

    // Moving a child by hand does not make the row run again: its centre at 215 less half its
    // width of 30 stays at 200.
    stage.Find("c").SetAnchoredPosition({215, -35});
    EXPECT_EQ(slotOfLast().x, 200);
}

TEST(Layout, NestedFittersSettleInOneRebuild) {
    Stage stage;
    Node* column = stage.Build(R"({
        "ColumnLayout": {"spacing": 4, "padding": 10, "align": [1, 1]},
        "SizeFitter": {"width": "Preferred", "height": "Preferred"},
        "children": [
            {"name": "row", "RowLayout": {"childWidth": "Fit", "childHeight": "Fill"},
             "SizeFitter": {"width": "Preferred", "height": "Preferred"},
             "children": [{"name": "a", "LayoutElement": {"preferred": [30, 20]}},
                          {"name": "b", "LayoutElement": {"preferred": [50, 40]}}]},
            {"name": "foot", "size": [20, 6]}]})");

    RebuildLayout(*column);
    // The row is 30 + 50 wide and 40 high. The column adds its padding of 10 on each side, the gap
    // of 4 and the foot of 6, which gives 80 + 20 by 40 + 4 + 6 + 20.
    EXPECT_EQ(column->Size(), Vec2(100, 70));
    EXPECT_EQ(Slot(stage.Find("a")), Vec4(0, 0, 30, 40));
    EXPECT_EQ(Slot(stage.Find("foot")), Vec4(70, 54, 20, 6));

    stage.Find<LayoutElement>("b").SetPreferredHeight(100);
    stage.Step();
    EXPECT_EQ(column->Size(), Vec2(100, 130));
}

TEST(Layout, AGridWrapsAtItsWidthOrItsCount) {
    struct Case {
        const char* fields;
        Vec4 fifth;
        float height;
    };
    // Three cells of 40 with two gaps of 10 fill the width of 140 exactly, so without a count the
    // fifth cell is the second of the second row. A fixed count takes precedence over the width: a
    // single row runs on to 200, past the right edge.
    for (const Case& grid : {
             Case{R"("columns": 0)", {50, 30, 40, 20}, 50},
             Case{R"("columns": 2)", {0, 60, 40, 20}, 80},
             Case{R"("rows": 1)", {200, 0, 40, 20}, 20},
             Case{R"("rows": 2, "direction": "Vertical", "fromBottom": true)", {100, 30, 40, 20}, 50},
         }) {
        Stage stage;
        Node* node = stage.Build(fmt::format(R"({{"size": [140, 0], "SizeFitter": {{"height": "Preferred"}},
            "GridLayout": {{"cellSize": [40, 20], "spacing": 10, "align": [0, 1], {}}}}})",
                                             grid.fields));
        stage.Step();
        // A grid without cells must ask for no height, not for a negative gap.
        EXPECT_EQ(node->Size().y, 0) << grid.fields;

        for (int count = 0; count < 5; ++count) {
            node->CreateChild("cell");
        }
        stage.Step();
        EXPECT_EQ(Slot(*node->Child(4)), grid.fifth) << grid.fields;
        EXPECT_EQ(node->Size().y, grid.height) << grid.fields;
    }
}

TEST(Layout, TheCanvasAndAnAspectFitterFollowTheWindow) {
    Stage stage;
    Node* canvas = stage.Build(R"({"Canvas": {"mode": "Overlay"}, "CanvasScaler": {}, "children": [
        {"name": "inside", "AspectFitter": {"aspectRatio": 2}},
        {"name": "cover", "AspectFitter": {"aspectRatio": 2, "mode": "CoverParent"}}]})");
    const auto size = [](const Node& node) { return glm::round(node.Size()); };

    stage.Resize({2400, 1080});
    // The window is 0.75 of 1440 high and 0.9375 of 2560 wide. The smaller scale wins, so the
    // height stays at 1440 and the width grows to 2400 / 0.75 = 3200.
    EXPECT_EQ(size(*canvas), Vec2(3200, 1440));
    EXPECT_EQ(size(stage.Find("inside")), Vec2(2880, 1440));

    stage.Resize({1024, 768});
    EXPECT_EQ(size(*canvas), Vec2(2560, 1920));
    EXPECT_EQ(size(stage.Find("inside")), Vec2(2560, 1280));
    EXPECT_EQ(size(stage.Find("cover")), Vec2(3840, 1920));

    // A match of 1 follows the height alone: 768 / 1440 is the scale, and 1024 divided by it is
    // 1920. No step is needed before the new size can be read.
    canvas->Get<CanvasScaler>()->SetMatch(1.0f);
    EXPECT_EQ(size(*canvas), Vec2(1920, 1440));
}

} // namespace
} // namespace engine
