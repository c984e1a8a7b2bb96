#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace ostrel {

class Encyclopedia;
class MonsterData;
class UISelectable;

/// One monster's place in the compendium: its portrait once it has been met, and a blank until then.
class EncyclopediaMonster : public engine::Component {
public:
    static void Describe(engine::Schema<EncyclopediaMonster>& schema);

    void SetDiscovered(std::shared_ptr<const MonsterData> monster, Encyclopedia& book);
    void SetUndiscovered();

    const std::shared_ptr<const MonsterData>& Monster() const { return monsterData; }
    UISelectable& Focusable() const;

private:
    void OnCreated() override;
    void OnSelect();
    void WriteName();

    engine::Ref<engine::Node> discovered;
    engine::Ref<engine::Node> undiscovered;
    engine::Ref<engine::Label> labelText;
    engine::Ref<engine::Image> monsterSprite;
    engine::Vec3 bossTokenSize{1.35f};

    std::shared_ptr<const MonsterData> monsterData;
    engine::Ref<Encyclopedia> encyclopedia;
};

} // namespace ostrel
