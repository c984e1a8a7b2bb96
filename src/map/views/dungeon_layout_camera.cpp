/*
 * Brings cells into view by moving the layout's own node, so the target for a cell is its negated
 * coordinates. While cam_target_lock is set, OnUpdate eases towards cam_target until EndFocus
 * frees the lock and fires focusCallback; otherwise it draws the map back within cam_limits.
 * Scrolling by the player is ignored during a focus.
 */
#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/widgets/frame.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "persistence/game_settings.h"

namespace ostrel {

using engine::Vec2;
using engine::Vec3;

namespace {

/// The share of the remaining way that the map slides in a step.
constexpr float Easing = 0.1f;
// Easing takes a share of what is left, so the map could creep on without quite arriving; this
// close counts as there.
constexpr float NearEnough = 0.01f;

/// How far, in the world, a point must be moved to come inside the screen's frame.
Vec2 OffsetOntoScreen(Vec2 point) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || Frame::isPointInScreenLimits(point)) {
        return {};
    }
    return Frame::GetTileOnScreenPosition(point) - camera->ScreenToWorld(Vec2{});
}

} // namespace

void DungeonLayout::OnEnabled() {
    if (GameSettings* settings = PlayerSettings()) {
        settings->OnPaperchange.Add(this, &DungeonLayout::SetPaper);
    }
}

void DungeonLayout::OnDisabled() {
    if (GameSettings* settings = PlayerSettings()) {
        settings->OnPaperchange.RemoveAll(this);
    }
}

void DungeonLayout::OnUpdate() {
    if (!inited) {
        return;
    }

    if (!cam_target_lock) {
        KeepInLimits();
        return;
    }

    // Held to the whole way: at a high enough speed the map would swing about its target for ever.
    const Vec3 position = engine::Lerp(Self().LocalPosition(), cam_target, Easing * cam_speed);
    Self().SetLocalPosition(position);
    if (glm::distance(position, cam_target) < NearEnough) {
        EndFocus();
    }
}

void DungeonLayout::KeepInLimits() {
    const Vec2 position = Self().LocalPosition();
    // The map's position is the negated cell in view, hence both minus signs: with x limits 0 to
    // 4, a map at -6 shows cell 6, which is clamped to 4, so -4 is wanted.
    const Vec2 wanted = -glm::clamp(-position, cam_limits.min, cam_limits.max);
    if (glm::distance(position, wanted) > NearEnough) {
        Self().SetLocalPosition(engine::Lerp(position, wanted, Easing));
    }
}

void DungeonLayout::FocusOnTile(const DungeonTile& tile, float speed, bool center) {
    Vec2 target = -Vec2(tile.coords());
    if (!center) {
        // The offset is in world units but is added to a local position: at a scale of 2, an
        // offset of 1 becomes 0.5.
        const Vec2 offset = OffsetOntoScreen(tile.ScreenPosition()) / Vec2(Self().WorldScale());
        target = Vec2(Self().LocalPosition()) + offset;
    }

    if (speed != 0.0f) {
        StartFocus(target, speed);
        return;
    }

    Self().SetLocalPosition(Vec3(target, 0.0f));
    scrolledByPlayer = false;
    // The jump takes the place of a slide under way, so that slide's listeners are told here.
    if (cam_target_lock) {
        EndFocus();
    }
}

void DungeonLayout::FocusOn(int x, int y, float speed) {
    StartFocus({x, y}, speed);
}

void DungeonLayout::StartFocus(Vec2 target, float speed) {
    // A focus begun during another takes over its target, and the callback waits for the new one.
    cam_target = Vec3(target, 0.0f);
    cam_speed = AnimationSpeed() * speed;
    cam_target_lock = true;
    scrolledByPlayer = false;
}

void DungeonLayout::EndFocus() {
    // Unlocked before the callbacks run, so that a listener can start another focus and keep its
    // lock.
    cam_target_lock = false;
    focusCallback.TakeAndFire();
}

void DungeonLayout::CameraScroll(float dx, float dy, float speed) {
    if (!cam_target_lock && (dx != 0.0f || dy != 0.0f)) {
        scrolledByPlayer = true;
        const float factor = speed != 0.0f ? speed : defaultCameraScrollSpeed;
        Self().SetLocalPosition(Self().LocalPosition() + Vec3(dx, dy, 0.0f) * factor);
    }
}

void DungeonLayout::Zoom(float zoom, float time) {
    Self().Parent()->Tween().Scale(zoom, time / AnimationSpeed());
}

void DungeonLayout::SetCameraLimits(int x, int y) {
    const Vec2 cell(x, y);
    // Each cell can widen the box but not shrink it.
    cam_limits = {glm::min(cam_limits.min, cell), glm::max(cam_limits.max, cell)};
}

void DungeonLayout::SetPaper() {
    const GameSettings* settings = PlayerSettings();
    const int paper = settings != nullptr ? settings->PaperType() : 0;

    // A paper without a grid sprite leaves the present grid; the cache learns of the paper either
    // way.
    if (engine::SpritePtr sprite = AtlasCache::getSprite(fmt::format("Maps/grid{}", paper))) {
        grid->SetSprite(std::move(sprite));
    }
    AtlasCache::SetPaper(paper);
}

} // namespace ostrel
