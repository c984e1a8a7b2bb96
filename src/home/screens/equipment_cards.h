#pragma once

#include "engine/scene/component.h"
#include "presentation/cards/card_carosel.h"

namespace ostrel {

class MonoCard;
class TreasureData;

/// The cards of a tier's equipment in a carousel. The views are kept from one tier to the next.
class EquipmentCards : public engine::Component {
public:
    static void Describe(engine::Schema<EquipmentCards>& schema);

    void Show(const std::vector<std::shared_ptr<const TreasureData>>& items, const CaroselOptions& options);
    void Hide();

    /// Fires once for each view, with its place in the carousel.
    engine::Event<MonoCard&, int> onViewMade;
    engine::Ref<CardCarosel> carosel;

private:
    engine::Ref<engine::Node> cardpool;
    std::vector<engine::Ref<MonoCard>> cards;
};

} // namespace ostrel
