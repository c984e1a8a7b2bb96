/*
 * Sets its node's length along the axis being arranged to the measured minimum or preferred size;
 * each axis has its own setting, and None leaves that length alone.
 */
#include "engine/ui/size_fitter.h"

namespace engine {

static const Registration<SizeFitter> registration;

void SizeFitter::Describe(Schema<SizeFitter>& schema) {
    schema.Field("width", &SizeFitter::width);
    schema.Field("height", &SizeFitter::height);
}

void SizeFitter::Arrange(Axis axis) {
    const Fit fit = axis == Axis::Horizontal ? width : height;
    if (fit != Fit::None) {
        const LayoutSize wish = MeasureNode(Self(), axis);
        SetLength(Self(), axis, fit == Fit::Minimum ? wish.minimum : wish.preferred);
    }
}

} // namespace engine
