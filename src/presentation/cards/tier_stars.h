#pragma once

#include "engine/scene/component.h"

namespace ostrel {

/// A tier as up to three stars, in a row or a column.
class TierStars : public engine::Component {
public:
    static void Describe(engine::Schema<TierStars>& schema);

    void SetVertical() { ShowColumn(true); }
    void SetHorizontal() { ShowColumn(false); }
    void SetTier(int tier);

private:
    void ShowColumn(bool column);

    engine::Ref<engine::Node> horizontal;
    engine::Ref<engine::Node> vertical;
};

} // namespace ostrel
