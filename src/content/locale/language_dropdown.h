#pragma once

#include "engine/scene/component.h"

namespace ostrel {

/// Keeps the options of the dropdown on its node as the ids they were authored with.
class StaticTMPDropdownLocale : public engine::Component {
public:
    static void Describe(engine::Schema<StaticTMPDropdownLocale>& schema);

    void SetStrings();

    /// None before the component has woken.
    std::optional<std::string> GetId(int index) const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool useStaticStrings = true;
    std::vector<std::string> ids;
};

/// Turns a language's id on its node's label into that language's own name, in its own font.
class DropdownLocaleLabel : public engine::Component {
public:
    void UpdateFont();

private:
    void OnCreated() override;
    void OnStart() override { UpdateFont(); }
    void OnUpdate() override { UpdateFont(); }

    void DropdownValueChanged(int) { UpdateFont(); }
};

} // namespace ostrel
