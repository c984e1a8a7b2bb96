/*
 * Opens and closes a room's view through its animator, whose "showing" flag is also what IsShowing
 * reads. The zoom ends in ShowAfterFocus, which raises the flag; Close zooms back out and lowers
 * it, and AnimationComplete returns the home screen to Idle once the view is hidden. The two free
 * functions work out scroll positions for such views.
 */
#include "home/records/record_room.h"

#include "engine/animation/animator.h"
#include "home/screens/ostrel_state_manager.h"
#include "map/dungeon_tile.h"

namespace ostrel {

namespace {

constexpr float ViewSpeed = 3.0f;
constexpr float Overshoot = 0.2f;
constexpr float GlideShare = 0.1f;
constexpr float CloseEnough = 0.01f;

} // namespace

void RecordRoom::Describe(engine::Schema<RecordRoom>& schema) {
    schema.Base<OstrelRoomZoomer>();
    schema.Operation("Close", &RecordRoom::Close);
    schema.AwaitedOperation("AnimationComplete", &RecordRoom::AnimationComplete);
}

bool RecordRoom::IsShowing() const {
    return Animation().GetBool("showing");
}

void RecordRoom::Close() {
    ZoomOut();
    Animation().SetFloat("speed", ViewSpeed);
    Animation().SetBool("showing", false);
}

void RecordRoom::ShowAfterFocus() {
    Animation().SetFloat("speed", ViewSpeed);
    Animation().SetBool("showing", true);
}

engine::Animator& RecordRoom::Animation() const {
    return *Self().Get<engine::Animator>();
}

void RecordRoom::RememberFocus(INavigable& nav) {
    GameManager::instance->ostrel->NavLastFocuses(&nav);
}

void RecordRoom::AnimationComplete() {
    // A view closed while it was still opening raises this twice, and only the second is the end.
    if (!IsShowing() && Animation().StateName() == "Hide") {
        GameManager::instance->ostrel->SetState(OstrelState::Idle);
    }
    if (roomTile) {
        roomTile->ShowNewSign(false);
    }
}

float OvershootingScroll(float share) {
    // The middle stays where it is and the rest is pushed outwards by 0.4 of its distance from it:
    // 0.75 becomes 0.85, and 0.95 would become 1.13 and is held at 1.
    return engine::Clamp01(share + (share - 0.5f) * 2.0f * Overshoot);
}

float GlideScroll(float position, std::optional<float>& target) {
    // Each step covers a tenth of the gap that is left, as from 0.5 to 0.55 for a target of 1, so
    // the target would not be met exactly. Within 0.01 it is dropped and the position stays put,
    // which tells the caller that the glide is over.
    if (target && std::abs(*target - position) < CloseEnough) {
        target.reset();
    }
    return target ? engine::Lerp(position, *target, GlideShare) : position;
}

} // namespace ostrel
