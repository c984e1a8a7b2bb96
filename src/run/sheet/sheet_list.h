#pragma once

#include "engine/scene/component.h"

namespace engine {
class Template;
}

namespace ostrel {

/// The sheet's traits, or its skills. From the first entry that differs on, the old ones shrink away and the
/// new ones grow in; entries are switched off and used again, never destroyed.
class SheetList : public engine::Component {
public:
    static void Describe(engine::Schema<SheetList>& schema);

    /// Fills an entry with what belongs at that place.
    using Binder = std::function<void(engine::Node& entry, int index)>;

    /// `keys` tell the entries apart. Those that stay are bound again too.
    engine::Sequence ChangeTo(std::vector<int> keys, Binder bind);

    std::vector<engine::Node*> Entries() const;

private:
    std::shared_ptr<const engine::Template> entryTemplate;
    engine::Ref<engine::Node> noneText;
    float traitAndSkillScaleDelay = 0.15f;
    float traitAndSkillScaleTime = 0.5f;

    std::vector<int> shown;
};

} // namespace ostrel
