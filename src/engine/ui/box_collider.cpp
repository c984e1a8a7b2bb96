/*
 * Registers the collider and describes its size and offset as fields of the schema.
 */
#include "engine/ui/box_collider.h"

namespace engine {

static const Registration<BoxCollider> registration;

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Field("size", &BoxCollider::size);
    schema.Field("offset", &BoxCollider::offset);
}

} // namespace engine
