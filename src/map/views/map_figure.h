#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Label;
class SortingGroup;
class SpriteRenderer;
struct Sprite;
} // namespace engine

namespace ostrel {

/// A paper cut-out that stands on the map, wears its level, and is torn up in the end.
class MapFigure : public engine::Component {
public:
    static void Describe(engine::Schema<MapFigure>& schema);

    engine::SpriteRenderer& Picture() const;
    engine::Label* LevelLabel() const { return level.Get(); }

protected:
    /// The picture is fitted to the rectangle of its node, whatever size it was drawn at.
    void SetPicture(std::shared_ptr<const engine::Sprite> picture);

    /// An empty text hides the badge.
    void SetLevel(const std::string& text);
    void Sort(std::string_view layer, int order);

    /// Ends with the animation event `FinishedTearing`.
    void TearUp();

    engine::Ref<engine::Animator> animator;

private:
    engine::Ref<engine::SortingGroup> visuals;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Node> ripCanvas;
};

} // namespace ostrel
