#include "engine/core/random.h"
#include "engine/render/sprite_graphic.h"
#include "engine/text/label.h"

// Effects that only templates name.
namespace ostrel {

/// Turns its node at a steady rate.
class RotateObj : public engine::Component {
public:
    static void Describe(engine::Schema<RotateObj>& schema) {
        schema.Field("direction", &RotateObj::direction);
        schema.Field("speed", &RotateObj::speed);
        schema.Field("angle", &RotateObj::angle);
    }

private:
    void OnUpdate() override {
        const engine::Vec3 turn = angle * (static_cast<float>(direction) * speed * engine::StepSeconds);
        Self().SetLocalRotation(glm::mod(Self().LocalRotation() + turn, 360.0f));
    }

    int direction = 1;
    float speed = 1.0f;
    engine::Vec3 angle{0.0f, 0.0f, 1.0f};
};

/// Bends its node's label along the curve of its `TextWarp`.
class WarpOnEnable : public engine::Component {
private:
    void OnEnabled() override {
        if (auto* warp = Self().Get<engine::TextWarp>()) {
            warp->Apply();
        }
    }
};

/// A heart that floats over the map until its animation ends.
class WorldHeart : public engine::Component {
public:
    static void Describe(engine::Schema<WorldHeart>& schema) {
        schema.AwaitedOperation("AnimationComplete", &WorldHeart::AnimationComplete);
    }

    void AnimationComplete() { Self().Destroy(); }
};

/// Shows another of its sprites each time it is switched on, and starts its shader at another moment.
class BlendedImageRandomiser : public engine::Component {
public:
    static void Describe(engine::Schema<BlendedImageRandomiser>& schema) {
        schema.Field("sprites", &BlendedImageRandomiser::sprites);
        schema.Field("blendAtlas", &BlendedImageRandomiser::blendAtlas);
    }

private:
    static constexpr int LatestStart = 199;

    void OnEnabled() override {
        auto* graphic = Self().Get<engine::SpriteGraphic>();
        if (graphic == nullptr || sprites.empty()) {
            return;
        }

        engine::Random& random = engine::DecorRng();
        graphic->SetSprite(random.Pick(sprites));
        graphic->OwnValues().Set("_TimeStartOffset", static_cast<float>(random.Range(1, LatestStart + 1)));
        if (blendAtlas) {
            graphic->OwnValues().Set("_blendTexture", blendAtlas->texture);
        }
    }

    std::vector<engine::SpritePtr> sprites;
    engine::SpritePtr blendAtlas;
};

static const engine::Registration<RotateObj, WarpOnEnable, WorldHeart, BlendedImageRandomiser> registration;

} // namespace ostrel
