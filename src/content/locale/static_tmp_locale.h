#pragma once

#include "engine/scene/component.h"

namespace ostrel {

/// Keeps the label on its node showing one interface string, in the current language.
class StaticTMPLocale : public engine::Component {
public:
    static void Describe(engine::Schema<StaticTMPLocale>& schema);

    const std::string& Id() const { return id; }

    /// The values take the place of "{0}", "{1}" and so on. They are shown as they stand, never read as
    /// markup.
    void SetId(std::string newId, std::vector<std::string> newValues = {});

    /// The label keeps its text when there is no such string.
    void SetString();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    engine::Sequence ShowWhenLoaded();

    std::string id;
    std::vector<std::string> values;
};

} // namespace ostrel
