#pragma once

#include "content/skill.h"

#include <string>

namespace engine {
template <class T>
class Schema;
}

namespace ostrel {

/// Some levels of one skill. Authored as "Fire 2", or as "Fire" for one level.
struct SkillSet {
    static void Describe(engine::Schema<SkillSet>& schema);

    /// The label on cards and tooltips.
    std::string ToString() const;

    bool operator==(const SkillSet&) const = default;

    Skill skill = Skill::None;
    int levels = 1;

    /// How many of the skill's first cards to leave out.
    int offset = 0;
};

} // namespace ostrel
