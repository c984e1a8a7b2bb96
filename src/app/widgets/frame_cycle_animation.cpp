/*
 * Plays numbered atlas sprites on the node's renderer. Creation and Enable both go through
 * Initialise, which settles the base name, loads the frames and decides whether to play; OnUpdate
 * then advances the index on a timer. While animating is true, sprites is not empty, and OnUpdate
 * relies on that when it indexes the list.
 */
#include "app/widgets/frame_cycle_animation.h"

#include "app/atlas_cache.h"
#include "engine/render/sprite_renderer.h"

namespace ostrel {

static const engine::Registration<FrameCycleAnimation> registration;

void FrameCycleAnimation::AnimationData::Describe(engine::Schema<AnimationData>& schema) {
    schema.Field("atlasName", &AnimationData::atlasName);
    schema.Field("numFrames", &AnimationData::numFrames);
    schema.Field("timeBetweenFrames", &AnimationData::timeBetweenFrames);
    schema.Field("spriteName", &AnimationData::spriteName);
    schema.Field("playOnAwake", &AnimationData::playOnAwake);
    schema.Field("loopAnim", &AnimationData::loopAnim);
}

void FrameCycleAnimation::Describe(engine::Schema<FrameCycleAnimation>& schema) {
    schema.Field("data", &FrameCycleAnimation::data);
    schema.Operation("Animate", &FrameCycleAnimation::Animate);
}

void FrameCycleAnimation::Enable(AnimationData animation) {
    data = std::move(animation);
    Initialise();
}

void FrameCycleAnimation::Initialise() {
    const engine::SpriteRenderer* renderer = Renderer();
    if (renderer == nullptr) {
        return;
    }

    // Without an atlas, or a sprite to name the frames after, it stops whatever it showed before.
    if (data.atlasName.empty() || (data.spriteName.empty() && !renderer->GetSprite())) {
        animating = false;
        return;
    }

    // The name is stored before SetSprites runs, since that call replaces the sprite it is read
    // from.
    if (data.spriteName.empty()) {
        data.spriteName = renderer->GetSprite()->name;
    }

    SetSprites(data.spriteName);
    animating = data.playOnAwake && !sprites.empty();
}

// With "fire" and four frames it loads "fire_0" to "fire_3" and shows the first at once, playing
// or not. A frame count of zero or less leaves the list empty and stops the animation.
void FrameCycleAnimation::SetSprites(const std::string& baseSpriteName) {
    sprites.clear();
    for (int frame = 0; frame < data.numFrames; ++frame) {
        sprites.push_back(
            AtlasCache::getAtlasSprite(data.atlasName, fmt::format("{}_{}", baseSpriteName, frame)));
    }

    if (sprites.empty()) {
        animating = false;
    } else {
        Renderer()->SetSprite(sprites.front());
    }
}

void FrameCycleAnimation::OnUpdate() {
    if (!animating) {
        return;
    }

    animationTimer += engine::StepSeconds;
    if (animationTimer < data.timeBetweenFrames) {
        return;
    }

    // Time beyond the interval is dropped, so one update advances by one frame at most, however
    // short the interval.
    animationTimer = 0.0f;
    // After index 3 of four frames, a loop goes back to 0, while a single run stops and stays on
    // 3. Comparing with >= also catches an index left over from a longer list.
    if (++currentAnimationFrame >= sprites.size()) {
        animating = data.loopAnim;
        currentAnimationFrame = data.loopAnim ? 0 : sprites.size() - 1;
    }
    Renderer()->SetSprite(sprites[currentAnimationFrame]);
}

engine::SpriteRenderer* FrameCycleAnimation::Renderer() const {
    return Self().Get<engine::SpriteRenderer>();
}

} // namespace ostrel
