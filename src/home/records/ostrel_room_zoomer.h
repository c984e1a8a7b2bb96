#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class DungeonTile;

/// Base of the views that open out of a room: the home glides onto the room and grows, and then the view
/// shows.
class OstrelRoomZoomer : public engine::Component {
public:
    static void Describe(engine::Schema<OstrelRoomZoomer>& schema);

    virtual void ZoomOut();

    /// Without one the view opens at once.
    engine::Ref<DungeonTile> roomTile;

protected:
    /// Calls `ShowAfterFocus` when it is done, or at once when there is nothing to zoom.
    engine::Sequence ZoomIn();
    virtual void ShowAfterFocus() = 0;

    bool isZoomedIn = false;

private:
    float preZoomInDelay = 0.0f;
    float panSpeed = 1.0f;
    float zoomInTime = 1.0f;
    float targetScale = 3.0f;
    float preCompleteDelay = 0.0f;
    float zoomOutTime = 1.0f;
    float layoutStartScale = 1.0f;
};

} // namespace ostrel
