/*
 * Writes the run's gold beside its caps, by kind and in total; SetGoldMax only stores the caps, so
 * SetGold must follow for them to show.
 */
#include "run/objectives/gold_values.h"

#include "engine/text/label.h"

namespace ostrel {

namespace {

std::string Against(int value, int cap) {
    return cap >= 1 ? fmt::format("{}/{}", value, cap) : std::to_string(value);
}

} // namespace

static const engine::Registration<GoldValues> registration;

void GoldValues::Describe(engine::Schema<GoldValues>& schema) {
    schema.Base<ObjectiveLabel>();
    schema.Required("tooltip", &GoldValues::tooltip);
    schema.Required("mapGold", &GoldValues::mapGold);
    schema.Required("monsterGold", &GoldValues::monsterGold);
    schema.Required("lootGold", &GoldValues::lootGold);
}

void GoldValues::SetGold(GoldLines earned) {
    const GoldLines shown = Capped(earned, caps);
    mapGold->SetText(Against(shown.map, caps.map));
    monsterGold->SetText(Against(shown.monsters, caps.monsters));
    lootGold->SetText(Against(shown.loot, caps.loot));

    // The total gets a cap only if every kind has one: caps of 50, 0 and 20 leave it a bare
    // number.
    const bool allCapped = std::min({caps.map, caps.monsters, caps.loot}) >= 1;
    label->SetText(Against(shown.Sum(), allCapped ? caps.Sum() : 0));
}

} // namespace ostrel
