/*
 * Binds each reference of a cell's template to the name that its data uses, so that other code
 * reaches the cell's sprites, markers and guides through one component. There is no behaviour
 * here: the members are public, and whoever holds the component works on the nodes directly. Every
 * entry is declared with `Required`, none with `Field`, so a new piece has to be added to the
 * templates as well as to this list.
 */
#include "map/views/tile_parts.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace ostrel {

// Nothing reads this object; its construction at program start is what registers the type.
static const engine::Registration<TileParts> registration;

// The strings are the keys in the data, the member pointers the C++ side. Renaming a member leaves
// the data valid, while changing a string does not.
void TileParts::Describe(engine::Schema<TileParts>& schema) {
    schema.Required("animator", &TileParts::animator);
    schema.Required("hatchingSprite", &TileParts::hatchingSprite);
    // The only list among single references. Its order carries meaning, since an entry's place
    // tells which edge it is.
    schema.Required("borders", &TileParts::borders);
    schema.Required("tileSprite", &TileParts::tileSprite);
    schema.Required("layerSprite", &TileParts::layerSprite);
    schema.Required("miscSprite", &TileParts::miscSprite);
    schema.Required("favourSprite", &TileParts::favourSprite);
    schema.Required("fogOfWar", &TileParts::fogOfWar);
    schema.Required("heroPosition", &TileParts::heroPosition);
    schema.Required("monsterPosition", &TileParts::monsterPosition);
    schema.Required("bossPosition", &TileParts::bossPosition);
    schema.Required("treasurePosition", &TileParts::treasurePosition);
    schema.Required("bossTreasurePosition", &TileParts::bossTreasurePosition);
    schema.Required("fountainPosition", &TileParts::fountainPosition);
    schema.Required("placeGuide", &TileParts::placeGuide);
    schema.Required("monsterGuide", &TileParts::monsterGuide);
    schema.Required("treasureGuide", &TileParts::treasureGuide);
    schema.Required("bossTreasureGuide", &TileParts::bossTreasureGuide);
    schema.Required("corners", &TileParts::corners);
    schema.Required("spawnerGroup", &TileParts::spawnerGroup);
    schema.Required("spawnerCounterIcons", &TileParts::spawnerCounterIcons);
    schema.Required("newsign", &TileParts::newsign);
    schema.Required("path1", &TileParts::path1);
    schema.Required("path2", &TileParts::path2);
    schema.Required("mouseCollider", &TileParts::mouseCollider);
    schema.Required("highlight", &TileParts::highlight);
    schema.Required("openPrompt", &TileParts::openPrompt);
    schema.Required("tooltipPos", &TileParts::tooltipPos);
    schema.Required("tooltipPos2", &TileParts::tooltipPos2);
    schema.Required("spawnTooltipHolder", &TileParts::spawnTooltipHolder);
    schema.Required("traitTooltips", &TileParts::traitTooltips);
    schema.Required("debug", &TileParts::debug);
}

} // namespace ostrel
