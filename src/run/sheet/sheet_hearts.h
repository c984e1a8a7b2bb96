#pragma once

#include "engine/scene/component.h"

namespace ostrel {

/// The hero's health on the sheet, as one or two centred rows of hearts that come and go one at a time.
class SheetHearts : public engine::Component {
public:
    static void Describe(engine::Schema<SheetHearts>& schema);

    void ShowAtOnce(int health);
    engine::Sequence ChangeTo(int health);
    bool UsesTwoRows(int health) const { return health >= heroHealthBeforeTwoRows; }
    engine::Node* FirstRow() const { return rows[0].Get(); }

private:
    /// Shrinks the rows when that many hearts would be wider than the node.
    void FitRow(int hearts);
    engine::Node& Heart(int row, int index);
    float RowX(int hearts) const { return -halfHeartWidth * static_cast<float>(hearts); }

    /// The first row starts with one heart, of which the others are copies.
    std::array<engine::Ref<engine::Node>, 2> rows;
    int heroHealthBeforeTwoRows = 10;
    float halfHeartWidth = 22.5f;
    float heartScaleTime = 0.6f;
    float heartResetScaleDelay = 0.05f;
    float heartResetScaleTime = 0.2f;

    std::array<int, 2> shown{};
};

} // namespace ostrel
