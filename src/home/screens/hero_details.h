#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class MonsterData;

// STAND-IN
class HeroDetails : public engine::Component {
public:
    void SetMonster(std::shared_ptr<const MonsterData>) {}

    engine::Event<> CloseBallback;
};

inline const engine::Registration<HeroDetails> heroDetailsStandInRegistration;

} // namespace ostrel
