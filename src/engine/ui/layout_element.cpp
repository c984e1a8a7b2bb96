/*
 * Answers a layout's question with three stored sizes, one component of each per axis, and marks
 * the layout dirty on every setter call, even when the value stays the same; a size left at -1
 * claims nothing.
 */
#include "engine/ui/layout_element.h"

namespace engine {

static const Registration<LayoutElement> registration;

void LayoutElement::Describe(Schema<LayoutElement>& schema) {
    schema.Field("minimum", &LayoutElement::minimum);
    schema.Field("preferred", &LayoutElement::preferred);
    schema.Field("flexible", &LayoutElement::flexible);
    schema.Field("ignored", &LayoutElement::ignored);
}

void LayoutElement::SetMinimum(Vec2 value) {
    minimum = value;
    MarkLayoutDirty(Self());
}

void LayoutElement::SetPreferred(Vec2 value) {
    preferred = value;
    MarkLayoutDirty(Self());
}

void LayoutElement::SetIgnored(bool value) {
    ignored = value;
    MarkLayoutDirty(Self());
}

LayoutSize LayoutElement::Measure(Axis axis) {
    return {minimum[Index(axis)], preferred[Index(axis)], flexible[Index(axis)]};
}

} // namespace engine
