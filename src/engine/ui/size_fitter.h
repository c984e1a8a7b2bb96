#pragma once

#include "engine/ui/layout.h"

namespace engine {

/// Gives its node the size that the node's label, image or layout group asks for.
class SizeFitter : public LayoutController {
public:
    enum class Fit { None, Minimum, Preferred };

    static void Describe(Schema<SizeFitter>& schema);

    void Arrange(Axis axis) override;

private:
    Fit width = Fit::None;
    Fit height = Fit::None;
};

} // namespace engine
