#pragma once

#include "battle/trait.h"
#include "engine/core/ref.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace ostrel {

class IBattleViewTrait;

/// One trait, as held by a fighter or shown on a badge.
class BattleTrait {
public:
    using Trait = ostrel::Trait;

    /// The side on which a badge opens its tooltip.
    enum class ShowDir { Top, Left, Right };

    /// A veteran earns common scars first; the rare one only grows out of its common one.
    struct ScarGroup {
        Trait common = Trait::None;
        Trait rare = Trait::None;
    };

    static constexpr std::array<ScarGroup, 14> ScarGroupList{{
        {Trait::SwordFighter, Trait::Gladiator},
        {Trait::Brawler, Trait::Ragecaster},
        {Trait::Oracle, Trait::Hubris},
        {Trait::Occult, Trait::CultLeader},
        {Trait::Forager, Trait::VolunteerMedic},
        {Trait::Agile, Trait::Seer},
        {Trait::FireStarter, Trait::Pyromaniac},
        {Trait::Guardian, Trait::Gauntleted},
        {Trait::HealthNut, Trait::Muscle},
        {Trait::Selective, Trait::Sponsored},
        {Trait::RuneHunter, Trait::PatronFates},
        {Trait::FountainHunter, Trait::Hydrated},
        {Trait::Oblivious, Trait::Distracted},
        {Trait::Resourceful, Trait::WeaponsMaster},
    }};

    static constexpr std::array<Trait, 12> BlessingList{
        Trait::Trickster1, Trait::Trickster2, Trait::Trickster3, Trait::Warrior1,
        Trait::Warrior2,   Trait::Warrior3,   Trait::HealAid1,   Trait::HealAid2,
        Trait::HealAid3,   Trait::Crone1,     Trait::Crone2,     Trait::Crone3,
    };

    static constexpr bool TraitIsScar(Trait trait) {
        return std::ranges::any_of(ScarGroupList, [trait](const ScarGroup& group) {
            return group.common == trait || group.rare == trait;
        });
    }

    /// What an author may give to each side, as "B/Brittle" so that a menu can group them by initial.
    static const std::vector<std::string>& HeroTraitsPopupList();
    static const std::vector<std::string>& MonsterTraitsPopupList();

    explicit BattleTrait(Trait trait) : trait(trait) {}

    /// Takes the badge off the screen.
    void Destroy();

    Trait trait;
    engine::Ref<IBattleViewTrait> viewTrait;
};

/// A trait gained in battle. With a count of 0 or less it never runs out.
class BonusTrait : public BattleTrait {
public:
    BonusTrait(Trait trait, int rounds) : BattleTrait(trait), rounds(rounds) {}

    /// True when the trait has just run out.
    bool NewRound() { return rounds > 0 && --rounds == 0; }

    void AddRounds(int more) {
        if (rounds > 0 && more > 0) {
            rounds += more;
        }
    }

private:
    int rounds;
};

} // namespace ostrel
