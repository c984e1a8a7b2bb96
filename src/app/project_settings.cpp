/*
 * Picks tuning values by the kind of device the game runs on. The display decides the platform,
 * the platform decides the set of values, and a setting is then looked up in that set. The checks
 * made after reading reject an incomplete set, so for data that passed them the fallback of 1 is
 * left for None or for an empty list of sets.
 */
#include "app/project_settings.h"

#include "engine/engine.h"
#include "engine/platform/host.h"

namespace ostrel {

static const engine::Registration<ProjectSettings> registration;

Platform PlatformOf(const engine::Display& display) {
    constexpr float PhoneDpi = 300.0f;

    const auto [shorter, longer] = std::minmax(display.pixels.x, display.pixels.y);
    // A display without a size would lead to a division by zero below, so it is settled here.
    if (shorter <= 0) {
        return Platform::TABLET;
    }
    // Either sign is enough: 2400 by 1080 is MOBILE at any dpi, and a square 1000 by 1000 display
    // becomes so from 300 dpi.
    return longer / shorter > 1 || display.dpi >= PhoneDpi ? Platform::MOBILE : Platform::TABLET;
}

void QorvPlatformSettings::Describe(engine::Schema<QorvPlatformSettings>& schema) {
    schema.Required("platform", &QorvPlatformSettings::platform);
    schema.Required("settingValues", &QorvPlatformSettings::settingValues);
    schema.AfterRead([](const QorvPlatformSettings& values) {
        // A setting added to the enum needs a value in every set, or reading fails here.
        for (const PlatformSetting setting : engine::EnumValues<PlatformSetting>()) {
            if (setting != PlatformSetting::None && !values.GetValue(setting)) {
                throw engine::Error("{} has no value", engine::EnumName(setting));
            }
        }
    });
}

std::optional<float> QorvPlatformSettings::GetValue(PlatformSetting setting) const {
    const auto found = settingValues.find(setting);
    return found != settingValues.end() ? std::optional(found->second) : std::nullopt;
}

void ProjectSettings::Describe(engine::Schema<ProjectSettings>& schema) {
    schema.Field("battleSpeed", &ProjectSettings::battleSpeed);
    schema.Required("qorvPlatforms", &ProjectSettings::qorvPlatforms);
    schema.AfterRead([](const ProjectSettings& settings) {
        if (settings.battleSpeed <= 0.0f) {
            throw engine::Error("battleSpeed must be above 0");
        }
    });
}

Platform ProjectSettings::CurrentPlatform() {
    return PlatformOf(engine::Engine::Current().GetHost().CurrentDisplay());
}

float ProjectSettings::GetFloatSetting(PlatformSetting setting) const {
    const QorvPlatformSettings* values = GetPlatformSettings();
    return values != nullptr ? values->GetValue(setting).value_or(1.0f) : 1.0f;
}

const QorvPlatformSettings* ProjectSettings::GetPlatformSettings() const {
    // The first match wins if two sets name the same platform. The pointer leads into
    // qorvPlatforms, so it holds only while that vector is unchanged.
    const auto found = std::ranges::find(qorvPlatforms, CurrentPlatform(), &QorvPlatformSettings::platform);
    return found != qorvPlatforms.end() ? &*found : DefaultPlatform();
}

const QorvPlatformSettings* ProjectSettings::DefaultPlatform() const {
    return qorvPlatforms.empty() ? nullptr : &qorvPlatforms.front();
}

} // namespace ostrel
