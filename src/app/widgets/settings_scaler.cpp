/*
 * Multiplies a base scale by a platform setting whenever the component is enabled. The base is
 * either the node's scale at creation or baseValue on all axes, and with the setting None the node
 * is left alone.
 */
#include "app/game_manager.h"
#include "app/project_settings.h"

namespace ostrel {

/// Scales its node by a value that is tuned for the class of device.
class SettingsScaler : public engine::Component {
public:
    static void Describe(engine::Schema<SettingsScaler>& schema) {
        schema.Field("baseValue", &SettingsScaler::baseValue);
        schema.Field("setting", &SettingsScaler::setting);
        schema.Field("useStartingScale", &SettingsScaler::useStartingScale);
    }

private:
    // Captured once, so that enabling again does not compound: a scale of 2 with a setting of 1.5
    // gives 3 each time, not 4.5 the second time.
    void OnCreated() override { starting_scale = Self().LocalScale(); }

    void OnEnabled() override {
        if (setting != PlatformSetting::None) {
            const engine::Vec3 base = useStartingScale ? starting_scale : engine::Vec3(baseValue);
            Self().SetLocalScale(base * FloatSetting(setting));
        }
    }

    float baseValue = 1.0f;
    PlatformSetting setting = PlatformSetting::None;
    bool useStartingScale = false;
    engine::Vec3 starting_scale{1.0f};
};

static const engine::Registration<SettingsScaler> registration;

} // namespace ostrel
