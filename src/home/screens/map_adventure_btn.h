#pragma once

#include "content/region.h"
#include "engine/scene/component.h"
#include "interaction/input/navigable.h"

namespace engine {
class Image;
class Label;
struct Sprite;
} // namespace engine

namespace ostrel {

class AdvantureData;
class OstrelMap;
struct RegionPlaces;

/// One adventure on the world map, with a check for each quest won and clouds until it is revealed.
class MapAdventureBtn : public engine::Component, public INavigable {
public:
    static void Describe(engine::Schema<MapAdventureBtn>& schema);

    void SetAdventure(OstrelMap& owner, std::shared_ptr<const AdvantureData> shown,
                      const RegionPlaces& places);
    const AdvantureData& Adventure() const { return *adventure; }

    void SetNumCompletedQuests(int n);
    void SetComplete(bool completed);

    /// To nothing, from where `AnimIn` grows it.
    void Shrink();
    void AnimIn();
    void HideClouds(bool instant);
    void OpenAdventure();

    /// From the middle of the map.
    engine::Vec2 RelativePosition() const { return Self().LocalPosition(); }

    engine::Vec3 ScreenPosition() const override;
    void OnNavFocus() override { highlight->SetActive(true); }
    void OnNavDefocus() override { highlight->SetActive(false); }
    bool IsActive() const override { return Self().IsActive(); }

    engine::Ref<engine::Node> btn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Node> highlight;
    int adventureIndex = 0;
    Region region = Region::None;
    engine::Vec2 regionCentre{};

private:
    void WriteName();

    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Node> success;
    std::vector<engine::Ref<engine::Node>> clouds;
    engine::Ref<engine::Node> checkboxes;
    engine::Ref<engine::Node> boxes;
    engine::Ref<engine::Node> checks;
    std::vector<std::shared_ptr<const engine::Sprite>> checkSprites;

    engine::Ref<OstrelMap> map;
    std::shared_ptr<const AdvantureData> adventure;
};

} // namespace ostrel
