/*
 * Keeps a node offset by the part of a cell its map has moved, and gives one material to a set of
 * sprites.
 */
#include "map/views/backdrop.h"

#include "map/dungeon_layout.h"

namespace ostrel {

static const engine::Registration<GridParallax, Sea> registration;

void GridParallax::Describe(engine::Schema<GridParallax>& schema) {
    schema.Required("layout", &GridParallax::layout);
}

void GridParallax::OnLateUpdate() {
    const engine::Vec2 position = layout->Self().LocalPosition();
    // trunc rounds toward zero: a map at (-3.25, 2.5) leaves (-0.25, 0.5).
    Self().SetLocalPosition(position - glm::trunc(position));
}

void Sea::Describe(engine::Schema<Sea>& schema) {
    schema.Required("sprites", &Sea::sprites);
}

void Sea::SetMaterial(const engine::MaterialPtr& material) {
    for (engine::SpriteRenderer* sprite : sprites) {
        sprite->SetMaterial(material);
    }
}

} // namespace ostrel
