#pragma once

#include "content/card_face.h"
#include "content/locale/qorv_string.h"
#include "content/tier_group.h"
#include "engine/core/record.h"

namespace engine {
class Loader;
}

namespace ostrel {

/// A trait that the player may pick for a hero before a quest.
class BlessingData : public engine::Record, public ICard {
public:
    static void Describe(engine::Schema<BlessingData>& schema);
    static std::shared_ptr<const BlessingData> Resolve(engine::Loader& loader, std::string_view path);

    static constexpr bool CanWearOff(Trait trait) {
        return trait == Trait::Trickster1 || trait == Trait::Warrior1 || trait == Trait::HealAid1 ||
               trait == Trait::Crone1;
    }

    int GetLevel() const override { return 0; }
    std::string GetName() const override { return blessingTitle.Text(); }
    std::string GetDescription() const override;

    /// The name of its group.
    std::string IdName() const;

    QorvString blessingTitle;
    QorvString blessingDescription;
    Trait trait = Trait::None;
    std::string spriteName;
    TierGroup group = TierGroup::None;

    // The trait wears off after this many won battles, or loots taken. 0 is no limit.
    int fights = 0;
    int fightLoots = 0;
    int tier = 0;
};

} // namespace ostrel
