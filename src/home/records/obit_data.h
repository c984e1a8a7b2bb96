#pragma once

#include "engine/core/schema.h"

namespace ostrel {

class HeroData;

// STAND-IN
class ObitData : public engine::Record {
public:
    std::string GetRandomObitId(const HeroData&) const { return {}; }
    std::string GetObitForHero(HeroData&) const { return {}; }
};

} // namespace ostrel
