#pragma once

#include "app/widgets/ui_selectable.h"
#include "content/records/skill_set.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace ostrel {

/// One skill on the hero's sheet. Choosing it shows its cards.
class CharSheetSkill : public UISelectable {
public:
    static void Describe(engine::Schema<CharSheetSkill>& schema);

    void SetSkill(const SkillSet& set);
    Skill ShownSkill() const { return skillSet.skill; }

    void OnNavFocus() override;
    void OnHoverEnter();

private:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Label> skillLevelLabel;
    SkillSet skillSet;
};

} // namespace ostrel
