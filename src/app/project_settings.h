#pragma once

#include "engine/core/schema.h"

namespace engine {
struct Display;
}

namespace ostrel {

/// A class of device. Only the last two are ever detected.
enum class Platform { STANDALONE, CONSOLE, HANDHELD, MOBILE, TABLET };

Platform PlatformOf(const engine::Display& display);

/// A value that is tuned for each class of device.
enum class PlatformSetting {
    None,
    DungeonZoom,
    OstrelZoom,
    ObjectiveScale,
    TooltipScale,
    EffectsScale,
    MapScroll,
    FavourScale,
    UIScale1,
    UIScale2,
    UIScale3,
    FrameBottom,
    WorldPromptScale,
    UIScale4,
};

/// The tuning values of one class of device.
struct QorvPlatformSettings {
    static void Describe(engine::Schema<QorvPlatformSettings>& schema);

    std::optional<float> GetValue(PlatformSetting setting) const;

    Platform platform = Platform::STANDALONE;
    std::map<PlatformSetting, float> settingValues;
};

class ProjectSettings : public engine::Record {
public:
    static void Describe(engine::Schema<ProjectSettings>& schema);

    /// Worked out anew from the display each time.
    static Platform CurrentPlatform();

    /// 1 for a setting that has no value.
    float GetFloatSetting(PlatformSetting setting) const;

    /// The present device's values, or else the first set; null when there are none at all.
    const QorvPlatformSettings* GetPlatformSettings() const;
    const QorvPlatformSettings* DefaultPlatform() const;

    float battleSpeed = 1.0f;
    std::vector<QorvPlatformSettings> qorvPlatforms;
};

} // namespace ostrel
