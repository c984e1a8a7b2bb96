/*
 * Scrolls by writing the content's local position, held on each axis between the two offsets that
 * show its ends. Dragging, the wheel and the bars all set that offset; a drag also leaves a
 * velocity and a spring flag behind for the late update to play out. The late update settles
 * layouts first, then glides, then refreshes the bars, because each stage reads what the one
 * before it changed. The travel is worked out afresh whenever it is needed, so it follows changes
 * in the size of content or window.
 */
#include "engine/ui/scroll_view.h"

#include "engine/render/screen_space.h"
#include "engine/ui/layout.h"
#include "engine/ui/scrollbar.h"

namespace engine {

static const Registration<ScrollView> registration;

namespace {

constexpr std::array Axes{Axis::Horizontal, Axis::Vertical};

// Shares for each step.
constexpr float GlideKept = 0.95f;
constexpr float SpringShare = 0.2f;
constexpr float VelocitySmoothing = 0.4f;

/// Anything shorter counts as no distance, so that the view comes to rest.
constexpr float RestDistance = 0.25f;

/// The further the pull, the less the content follows; it never goes past `limit`.
float Resist(float pull, float limit) {
    constexpr float Give = 0.5f;
    // A pull of 100 with limit 100 yields 5000 / 150, about 33, and the sign of the pull is kept.
    // Returning early for no pull avoids 0 / 0 when the limit is zero too.
    return pull == 0.0f ? 0.0f : limit * pull * Give / (std::abs(pull) * Give + limit);
}

} // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Required("content", &ScrollView::content);
    schema.Field("horizontal", &ScrollView::horizontal);
    schema.Field("vertical", &ScrollView::vertical);
    schema.Field("elastic", &ScrollView::elastic);
    schema.Field("wheelStep", &ScrollView::wheelStep);
    schema.Field("horizontalScrollbar", &ScrollView::horizontalScrollbar);
    schema.Field("verticalScrollbar", &ScrollView::verticalScrollbar);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    if (const std::optional<Vec2> point = ScreenToLocal(*content->Parent(), event.position)) {
        // Both points are in the space of the window, so adding the grip to a later pointer
        // position gives the wanted offset directly. While there is no grip, `OnDrag` does
        // nothing.
        grip = Vec2(content->LocalPosition()) - *point;
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    constexpr float MostPull = 0.3f;

    const std::optional<Vec2> point = ScreenToLocal(*content->Parent(), event.position);
    if (!grip || !point) {
        return;
    }

    for (const Axis axis : Axes) {
        const int along = Index(axis);
        if (!Scrolls(axis)) {
            continue;
        }

        const float wanted = (*point + *grip)[along];
        const float held = TravelOf(axis).Hold(wanted);
        const float pull =
            elastic ? Resist(wanted - held, content->Parent()->Size()[along] * MostPull) : 0.0f;

        // This has to come before `SetOffset`, since it measures the step from the old offset to
        // the new one. Resting the pointer lets the velocity fade, from 10 to 6 to 3.6, so a drag
        // that pauses before release hardly glides.
        velocity[along] = Lerp(velocity[along], held + pull - Offset(axis), VelocitySmoothing);
        springing[along] = pull != 0.0f;
        SetOffset(axis, held + pull);
    }
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // Most wheels only turn one way, so that way moves a view that only goes sideways.
    const Vec2 notches = vertical ? event.scroll : Vec2(event.scroll.x - event.scroll.y, 0.0f);

    StopMovement();
    for (const Axis axis : Axes) {
        if (Scrolls(axis)) {
            // A notch of -1 on y raises a vertical offset by `wheelStep`; in a view that only goes
            // sideways it becomes +1 on x and lowers the offset. Holding the result means the
            // wheel cannot pull past an end.
            SetOffset(axis, TravelOf(axis).Hold(Offset(axis) - notches[Index(axis)] * wheelStep));
        }
    }
}

void ScrollView::OnCreated() {
    if (horizontalScrollbar) {
        horizontalScrollbar->onMoved.Add(this, &ScrollView::SetHorizontalPosition);
    }
    if (verticalScrollbar) {
        verticalScrollbar->onMoved.Add(this, &ScrollView::SetVerticalPosition);
    }
}

void ScrollView::OnDisabled() {
    // A drag, spring or glide that was under way must not resume when the view is enabled again.
    grip.reset();
    springing = {};
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    // Travel depends on the content's size, so pending layouts have to be settled before anything
    // is held to it.
    RebuildDirtyLayouts();

    for (const Axis axis : Axes) {
        if (Scrolls(axis) && !IsDragging()) {
            Glide(axis);
        }
    }
    UpdateScrollbars();
}

void ScrollView::UpdateScrollbars() {
    UpdateScrollbar(horizontalScrollbar, Axis::Horizontal);
    UpdateScrollbar(verticalScrollbar, Axis::Vertical);
}

ScrollView::Travel ScrollView::TravelOf(Axis axis) const {
    const int along = Index(axis);
    const Rect window = content->Parent()->LocalRect();
    const float length = content->Size()[along] * std::abs(content->LocalScale()[along]);
    const float pivot = content->Pivot()[along];

    // Content that overhangs by no more than the rest distance counts as fitting. Both ends are
    // then one offset, and length 50 in a window from 0 to 100 with pivot 0.5 rests at 50.
    if (length <= window.Size()[along] + RestDistance) {
        const float rest = Lerp(window.min[along], window.max[along], pivot);
        return {rest, rest};
    }
    // The start lines up the lower edges and the end the upper ones. For a window from 0 to 100,
    // length 300 and pivot 0 the offsets are 0 and -200, so the start is the larger number.
    return {window.min[along] + length * pivot, window.max[along] - length * (1.0f - pivot)};
}

void ScrollView::SetOffset(Axis axis, float offset) {
    Vec3 position = content->LocalPosition();
    // An unchanged offset is not written, so a view at rest leaves its content untouched.
    if (position[Index(axis)] != offset) {
        position[Index(axis)] = offset;
        content->SetLocalPosition(position);
    }
}

float ScrollView::Position(Axis axis) const {
    const Travel travel = TravelOf(axis);
    // Content that fits has no travel to divide by.
    if (travel.Length() == 0.0f) {
        return axis == Axis::Vertical ? 1.0f : 0.0f;
    }

    // Exactly 1 at the end, whatever the rounding: callers wait for it.
    constexpr float Rounding = 0.01f;
    const float offset = Offset(axis);
    return offset < travel.atEnd + Rounding ? 1.0f : Clamp01((travel.atStart - offset) / travel.Length());
}

void ScrollView::SetPosition(Axis axis, float share) {
    RebuildDirtyLayouts();

    const Travel travel = TravelOf(axis);
    // Otherwise the glide of an earlier drag would carry the content away from the position just
    // set.
    velocity[Index(axis)] = 0.0f;
    SetOffset(axis, Lerp(travel.atStart, travel.atEnd, share));
}

void ScrollView::Glide(Axis axis) {
    float& speed = velocity[Index(axis)];
    bool& springs = springing[Index(axis)];

    // A springing axis ignores its speed, so the pull back starts from where the content is.
    const float wanted = Offset(axis) + (springs ? 0.0f : speed);
    const float held = TravelOf(axis).Hold(wanted);

    // The speed drops to zero on reaching an end, while springing, or once it is down to the rest
    // distance; until then 10 becomes 9.5 for the next step.
    speed = wanted == held && !springs && std::abs(speed) > RestDistance ? speed * GlideKept : 0.0f;
    springs = springs && std::abs(wanted - held) > RestDistance;
    // A spring covers a fifth of the way each step, so 50 past the end becomes 40. When it is
    // close enough, or the axis was not springing, the content goes straight to the held offset.
    SetOffset(axis, springs ? Lerp(wanted, held, SpringShare) : held);
}

void ScrollView::UpdateScrollbar(Scrollbar* bar, Axis axis) {
    if (bar == nullptr) {
        return;
    }

    const float window = content->Parent()->Size()[Index(axis)];
    const float hidden = TravelOf(axis).Length();

    bar->Self().SetActive(hidden > 0.0f);
    // A window of 100 with 200 hidden gives a handle of one third, the part of the content in
    // view.
    bar->SetSize(hidden > 0.0f ? window / (window + hidden) : 1.0f);
    bar->SetValue(Position(axis));
}

} // namespace engine
