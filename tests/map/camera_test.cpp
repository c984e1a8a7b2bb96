/*
 * Drives the map's camera over a straight corridor of nine cells and reads the result from the map
 * node's own position: to centre the cell at x = 5, the map slides to -5. Each test starts a focus
 * or a scroll, lets the stage run, then compares positions or the count of focus arrivals.
 */
#include "app/widgets/frame.h"
#include "engine/render/screen_space.h"
#include "map/map_fixture.h"

namespace ostrel {
namespace {

class MapView : public MapTest {
protected:
    MapView() {
        stage.Build(R"({"Camera": {}})");
        map->Zoom(2.0f, 0.0f);
        map->focusCallback.Add([this] { ++arrivals; });
    }

    float X() const { return map->Self().LocalPosition().x; }

    std::vector<DungeonTile*> cells = map.Corridor(9);
    int arrivals = 0;
};

TEST_F(MapView, AFocusGoesATenthOfTheWayEachStepAndBarsScrolling) {
    cells[5]->FocusOn(1.0f, true);
    map->CameraScroll(10.0f, 0.0f, 1.0f);
    stage.Step(2);
    // The target is -5, so the first step covers 0.5 and the second a tenth of the remaining 4.5:
    // -0.5 - 0.45 = -0.95.
    EXPECT_FLOAT_EQ(X(), -0.95f);

    stage.RunFor(2.0f);
    EXPECT_NEAR(X(), -5.0f, 0.01f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MapView, AJumpEndsARunningFocus) {
    cells[1]->FocusOn(0.0f, true);
    EXPECT_EQ(arrivals, 0);

    cells[5]->FocusOn(1.0f, true);
    cells[2]->FocusOn(0.0f, true);
    EXPECT_EQ(arrivals, 1);

    map->CameraScroll(-10.0f, 0.0f, 0.0f);
    stage.Step();
    EXPECT_FLOAT_EQ(X(), -2.65f);
    EXPECT_FLOAT_EQ(stage.Find("grid").LocalPosition().x, -0.65f);
}

TEST_F(MapView, AFocusThatDoesNotCentreMovesJustFarEnough) {
    cells[2]->FocusOn(0.0f, true);
    cells[3]->FocusOn(0.0f, false);
    EXPECT_EQ(X(), -2.0f);

    cells[8]->FocusOn(0.0f, false);
    EXPECT_NEAR(engine::ScreenPositionOf(cells[8]->Self()).x, Frame::ScreenLimits().max.x, 0.1f);
    EXPECT_NEAR(map->Self().LocalPosition().y, 0.0f, 0.001f);
}

TEST_F(MapView, AMapDraggedPastItsLastCellGlidesBack) {
    map->CameraScroll(4.0f, 0.0f, 1.0f);
    stage.RunFor(2.0f);
    EXPECT_NEAR(X(), 1.0f, 0.01f);
}

} // namespace
} // namespace ostrel
