#pragma once

#include "content/locale/qorv_string.h"
#include "content/region.h"

namespace ostrel {

class HeroData;

/// Lines for heroes whose last quest was in one region.
struct RegionObit {
    static void Describe(engine::Schema<RegionObit>& schema);

    Region region = Region::None;
    std::vector<QorvString> strings;
};

/// Lines for heroes who won from so many to so many trophies.
struct TrophyObit {
    static void Describe(engine::Schema<TrophyObit>& schema);

    int minTrophies = 0;
    int maxTrophies = 0;
    std::vector<QorvString> strings;
};

/// The pieces that obituaries are made of. A hero keeps the indices of its own, so it reads the same in every
/// language, and the lists may only ever grow at their ends.
class ObitData : public engine::Record {
public:
    static void Describe(engine::Schema<ObitData>& schema);

    /// Pattern, opener, region line and trophy line, as in "0.3.1.2".
    std::string GetRandomObitId(const HeroData& hero) const;

    /// Draws the hero an id first if it has none. A damaged id gives an empty text.
    std::string GetObitForHero(HeroData& hero) const;

    std::vector<QorvString> syntax;
    std::vector<QorvString> openers;
    std::vector<RegionObit> regionObits;
    std::vector<TrophyObit> trophyObits;

private:
    // Null when no group fits the hero.
    const std::vector<QorvString>* RegionLines(const HeroData& hero) const;
    const std::vector<QorvString>* TrophyLines(const HeroData& hero) const;
};

} // namespace ostrel
