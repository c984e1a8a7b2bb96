/*
 * Swings a node's position or rotation about a rest value along a sine of the engine's clock. An
 * ungrouped sway starts and updates itself; a grouped one waits for its owner to call init and
 * then UpdateSway with a wave value. Until init has stored the rest value, UpdateSway and Reset do
 * nothing.
 */
#include "app/widgets/sway.h"

#include "engine/core/random.h"

namespace ostrel {

static const engine::Registration<Sway> registration;

void Sway::Describe(engine::Schema<Sway>& schema) {
    schema.Field("grouped", &Sway::grouped);
    schema.Field("type", &Sway::type);
    schema.Field("isLocal", &Sway::isLocal);
    schema.Field("range", &Sway::range);
    schema.Field("speed", &Sway::speed);
    schema.Field("mod_range", &Sway::mod_range);
    schema.Field("init_dir", &Sway::init_dir);
}

void Sway::init() {
    if (type == SwayType::Rotate) {
        rest = (isLocal ? Self().LocalRotation() : Self().WorldRotation()).z;
    } else {
        rest = type == SwayType::Horizontal ? Self().LocalPosition().x : Self().LocalPosition().y;
    }

    dir = init_dir;
    if (dir == 0) {
        dir = engine::DecorRng().Value() > 0.5f ? 1 : -1;
    }
    last_sin = Wave();
}

void Sway::UpdateSway(float sin) {
    if (!rest) {
        return;
    }

    // With rest 10, range 4, mod 1.5 and sin 0.5 the value is 13.
    Put(*rest + mod * sin * range);

    // The strength is drawn anew only as the wave passes zero, where the offset is close to
    // nothing; elsewhere the node would jump.
    const bool crossed = (last_sin >= 0.0f && sin < 0.0f) || (last_sin <= 0.0f && sin > 0.0f);
    if (crossed && mod_range != 0.0f) {
        mod = engine::DecorRng().Range(1.0f - mod_range, 1.0f + mod_range);
    }
    last_sin = sin;
}

void Sway::Reset() {
    if (rest) {
        Put(*rest);
        last_sin = 0.0f;
    }
}

void Sway::OnStart() {
    if (!grouped) {
        init();
    }
}

void Sway::OnUpdate() {
    if (!grouped) {
        UpdateSway(Wave());
    }
}

float Sway::Wave() const {
    // The shared clock keeps sways of equal speed and direction in step, and a negative dir
    // mirrors the swing.
    return static_cast<float>(std::sin(engine::Now() * speed * dir));
}

void Sway::Put(float value) {
    if (type != SwayType::Rotate) {
        engine::Vec3 position = Self().LocalPosition();
        (type == SwayType::Horizontal ? position.x : position.y) = value;
        Self().SetLocalPosition(position);
    } else if (isLocal) {
        Self().SetLocalRotation(value);
    } else {
        Self().SetWorldRotation({0.0f, 0.0f, value});
    }
}

} // namespace ostrel
