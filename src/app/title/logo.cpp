/*
 * Two small components for the title's logo, both worked from outside through the names in their
 * schemas: one hands a number on to the image, the other turns operations into sounds.
 */
#include "engine/render/image.h"
#include "interaction/audio/sound_manager.h"

namespace ostrel {

/// Lets an animation drive how much of the logo is inked.
class Logo : public engine::Component {
public:
    static void Describe(engine::Schema<Logo>& schema) { schema.Field("_amount", &Logo::amount); }

private:
    // Written in the late update, so that a value given to amount earlier in the same frame is the
    // one passed on. The node must carry an Image too.
    void OnLateUpdate() override { Self().Get<engine::Image>()->OwnValues().Set("_Amount", amount); }

    float amount = 1.0f;
};

/// The sounds of the title's intro.
class LogoSfx : public engine::Component {
public:
    static void Describe(engine::Schema<LogoSfx>& schema) {
        schema.Operation("TriggerLogoLandSfx", &LogoSfx::TriggerLogoLandSfx);
        schema.Operation("TriggerClashSfx", &LogoSfx::TriggerClashSfx);
        schema.Operation("TriggerUnrollSfx", &LogoSfx::TriggerUnrollSfx);
    }

    void TriggerLogoLandSfx() { SoundManager::TriggerSFXEvent(SFXEventTreasures::Bling); }
    void TriggerClashSfx() { SoundManager::TriggerSFXEvent(SFXEventBattle::Clash); }
    void TriggerUnrollSfx() { SoundManager::TriggerSFXEvent(SFXEventGeneral::Scroll_Unroll); }
};

static const engine::Registration<Logo, LogoSfx> registration;

} // namespace ostrel
