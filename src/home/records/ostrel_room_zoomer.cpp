/*
 * Moves the home's layout onto a room before a view opens, and back when it closes. ZoomIn is a
 * coroutine that deriving classes start; it notes the layout's scale, pans and zooms, and ends in
 * their ShowAfterFocus. ZoomOut returns to the noted scale, and does nothing unless a zoom in has
 * finished.
 */
#include "home/records/ostrel_room_zoomer.h"

#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"

namespace ostrel {

void OstrelRoomZoomer::Describe(engine::Schema<OstrelRoomZoomer>& schema) {
    schema.Field("preZoomInDelay", &OstrelRoomZoomer::preZoomInDelay);
    schema.Field("panSpeed", &OstrelRoomZoomer::panSpeed);
    schema.Field("zoomInTime", &OstrelRoomZoomer::zoomInTime);
    schema.Field("targetScale", &OstrelRoomZoomer::targetScale);
    schema.Field("preCompleteDelay", &OstrelRoomZoomer::preCompleteDelay);
    schema.Field("zoomOutTime", &OstrelRoomZoomer::zoomOutTime);
}

void OstrelRoomZoomer::ZoomOut() {
    if (isZoomedIn && roomTile) {
        roomTile->Dungeon()->Zoom(layoutStartScale, zoomOutTime);
        isZoomedIn = false;
    }
}

engine::Sequence OstrelRoomZoomer::ZoomIn() {
    if (roomTile && !isZoomedIn) {
        // This has to be read before the zoom starts, since ZoomOut goes back to it.
        layoutStartScale = roomTile->Dungeon()->Self().Parent()->LocalScale().x;
        co_await engine::Seconds(preZoomInDelay);

        roomTile->FocusOn(panSpeed, true);
        roomTile->Dungeon()->Zoom(targetScale, zoomInTime);
        // The wait runs alongside the pan and the zoom, not after them. With a delay of 0.5 and a
        // zoomInTime of 1, the view shows halfway through the zoom.
        co_await engine::Seconds(preCompleteDelay);
        isZoomedIn = true;
    }
    ShowAfterFocus();
}

} // namespace ostrel
