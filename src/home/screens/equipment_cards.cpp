/*
 * Shows a list of treasures as cards in the carousel, reusing the card views from earlier calls.
 * Show makes views only while there are fewer than items, hands the first ones out in order and
 * puts the rest back in the pool; Hide empties the carousel but keeps the views.
 */
#include "home/screens/equipment_cards.h"

#include "app/prefab_cache.h"
#include "content/records/treasure_data.h"
#include "presentation/cards/mono_card.h"

namespace ostrel {

static const engine::Registration<EquipmentCards> registration;

void EquipmentCards::Describe(engine::Schema<EquipmentCards>& schema) {
    schema.Required("carosel", &EquipmentCards::carosel);
    schema.Required("cardpool", &EquipmentCards::cardpool);
}

void EquipmentCards::Show(const std::vector<std::shared_ptr<const TreasureData>>& items,
                          const CaroselOptions& options) {
    while (cards.size() < items.size()) {
        cards.emplace_back(PrefabCache::Instantiate<MonoCard>("Card", cardpool));
        // The view is already in the list, so its place is the size less one: 0 for the first.
        onViewMade.Fire(*cards.back(), static_cast<int>(cards.size()) - 1);
    }

    std::vector<std::shared_ptr<Card>> shown;
    for (MonoCard* view : cards) {
        // The size of `shown` is also the index of the next item. With five views and three items,
        // views 0 to 2 are filled and 3 and 4 go back to the pool.
        if (shown.size() < items.size()) {
            shown.push_back(view->Show(items[shown.size()]));
            view->ScrollDown();
        } else {
            view->Self().SetParent(cardpool, engine::Keep::LocalPose);
        }
    }

    Self().SetActive(true);
    carosel->Clear();
    carosel->AddCards(shown, options);
}

void EquipmentCards::Hide() {
    carosel->Clear();
    Self().SetActive(false);
}

} // namespace ostrel
