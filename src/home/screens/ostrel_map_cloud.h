#pragma once

#include "engine/scene/component.h"

namespace ostrel {

/// One cloud over an adventure that is yet to be revealed.
class OstrelMapCloud : public engine::Component {
public:
    static void Describe(engine::Schema<OstrelMapCloud>& schema);

private:
    void OnEnabled() override;

    float speed = 1.0f;
    bool reverse = false;
    bool showImmediate = true;
};

} // namespace ostrel
