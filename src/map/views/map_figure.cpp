/*
 * Gives map figures their picture, level badge, sorting and tearing. The intact figure lives under
 * `visuals` and the scraps under `ripCanvas`; `TearUp` swaps one for the other and starts the
 * animation.
 */
#include "map/views/map_figure.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"

namespace ostrel {

void MapFigure::Describe(engine::Schema<MapFigure>& schema) {
    schema.Required("animator", &MapFigure::animator);
    schema.Required("visuals", &MapFigure::visuals);
    schema.Required("sprite", &MapFigure::sprite);
    schema.Required("level", &MapFigure::level);
    schema.Required("ripCanvas", &MapFigure::ripCanvas);
}

engine::SpriteRenderer& MapFigure::Picture() const {
    return *sprite;
}

void MapFigure::SetPicture(engine::SpritePtr picture) {
    if (picture) {
        // The longer side is fitted to the node's width: 400 by 200 pixels at 100 per unit gives a
        // side of 4, so a node 2 wide is scaled by 0.5. An empty picture leaves the scale alone.
        const float side = std::max(picture->size.x, picture->size.y) / picture->pixelsPerUnit;
        sprite->Self().SetLocalScale(sprite->Self().Size().x / side);
    }
    sprite->SetSprite(std::move(picture));
}

void MapFigure::SetLevel(const std::string& text) {
    level->SetText(text);
    level->Self().Parent()->SetActive(!text.empty());
}

void MapFigure::Sort(std::string_view layer, int order) {
    visuals->SetSorting(layer, order);
}

void MapFigure::TearUp() {
    for (engine::SpriteRenderer* scrap : ripCanvas->GetAllInChildren<engine::SpriteRenderer>()) {
        // The scraps take the sprite and scale of this moment, so the picture has to be set before
        // the tearing starts.
        scrap->SetSprite(sprite->GetSprite());
        scrap->Self().SetLocalScale(sprite->Self().LocalScale());
    }

    ripCanvas->SetActive(true);
    visuals->Self().SetActive(false);
    animator->SetBool("tearUp", true);
}

} // namespace ostrel
