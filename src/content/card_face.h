#pragma once

#include "battle/trait.h"

#include <string>
#include <vector>

namespace ostrel {

struct SkillSet;

/// Whatever can be shown on a card outside battle. Its texts are in the current language.
class ICard {
public:
    virtual ~ICard() = default;

    virtual int GetLevel() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetDescription() const = 0;
};

/// A card that also lists skills and traits: a monster or a treasure.
class ISkillCard : public ICard {
public:
    virtual const std::vector<SkillSet>& GetSkills() const = 0;
    virtual const std::vector<Trait>& GetTraits() const = 0;
};

} // namespace ostrel
