#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ostrel {

/// A line of a splash: an interface string with names put in.
class UpgradeSplashText : public engine::Component {
public:
    static void Describe(engine::Schema<UpgradeSplashText>& schema);

    /// Uses the string that the template names.
    void SetNewClassText(const std::string& className, const std::string& oldClassName);
    void SetBlessingUnlockText(const std::string& blessingName);
    void SetLootUnlockText(const std::string& lootSourceName);
    void SetText(std::string_view id);

private:
    engine::Ref<engine::Label> txt1;
    std::string stringID;
};

} // namespace ostrel
