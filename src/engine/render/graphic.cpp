/*
 * Lists the fields of a graphic that its schema covers; tint and ownValues are not among them.
 */
#include "engine/render/graphic.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Base<Sortable>();
    schema.Field("color", &Graphic::color);
    schema.Field("material", &Graphic::material);
    schema.Field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace engine
