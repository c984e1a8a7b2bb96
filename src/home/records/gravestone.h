#pragma once

#include "engine/scene/component.h"
#include "interaction/input/navigable.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace ostrel {

class Graveyard;
class HeroData;

/// One hero's grave.
class Gravestone : public engine::Component, public INavigable {
public:
    static void Describe(engine::Schema<Gravestone>& schema);

    // How much of a column each kind takes, and how many pictures it has.
    static constexpr int Small = 1;
    static constexpr int Large = 2;
    static constexpr int Massive = 3;
    static constexpr int SmallPictures = 10;
    static constexpr int LargePictures = 5;

    /// An `index` of -1 takes any picture.
    void SetGravestone(Graveyard& owner, std::shared_ptr<HeroData> buried, int index);

    int Size() const { return size; }
    const std::shared_ptr<HeroData>& Data() const { return hero; }

    /// Its column's x in the field, and its own y in that column.
    engine::Vec2 RelativePosition() const;

    engine::Vec3 ScreenPosition() const override { return Self().WorldPosition(); }
    void OnNavFocus() override { highlight->SetActive(true); }
    void OnNavDefocus() override { highlight->SetActive(false); }
    bool PreviewVisible() const override { return true; }
    bool IsActive() const override { return true; }

private:
    void PointerEnter();
    void PointerExit();

    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Node> highlight;
    engine::Ref<engine::Node> specialCaseOffsetPos;
    int size = Small;

    engine::Ref<Graveyard> graveyard;
    std::shared_ptr<HeroData> hero;
};

} // namespace ostrel
