/*
 * Works out a hero's traits, skills, hearts and opening cards. RebuildTraits merges bonus traits,
 * the saved record, the blessing, the items and the fountains into one cached list, and HasTrait
 * looks things up in it. Skills, hearts and cards are not cached: each call walks the tables below
 * and asks HasTrait for each row. Code that changes a source of traits must mark the cache dirty,
 * or the old list stays in use.
 */
#include "content/hero.h"

#include "content/game_context.h"
#include "content/records/blessing_data.h"
#include "content/records/class_data.h"
#include "content/records/treasure_data.h"

namespace ostrel {

namespace {

constexpr int BaseStartingHand = 3;
constexpr int KnowledgeCards = 2;
constexpr SkillSet StupidityFountain{Skill::Stupidity, 2};

/// The lowest tier of a blessing lasts for this many battles.
constexpr int FirstTierFights = 2;

struct SkillGrant {
    Trait trait;
    SkillSet set;
};

// A trait may have several rows, as Talented has, and a skill may come from several traits.
// SkillSets adds up the levels of one skill.
constexpr SkillGrant TraitSkills[] = {
    {Trait::Talented, {Skill::Fire}},      {Trait::Talented, {Skill::Arcane}},
    {Trait::Wild, {Skill::Growth}},        {Trait::Forager, {Skill::Growth}},
    {Trait::SwordFighter, {Skill::Blade}}, {Trait::Brawler, {Skill::Crush}},
    {Trait::Oracle, {Skill::Holy}},        {Trait::Occult, {Skill::Arcane}},
    {Trait::Agile, {Skill::Swift}},        {Trait::Oblivious, {Skill::Stupidity}},
    {Trait::Muscle, {Skill::Stupidity}},   {Trait::FireStarter, {Skill::Fire}},
    {Trait::Guardian, {Skill::Armour}},    {Trait::Stupefied, {Skill::Stupidity, 4}},
    {Trait::Chump2, {Skill::Stupidity}},   {Trait::Chump3, {Skill::Stupidity}},
};

constexpr SkillGrant BlessingSkills[] = {
    {Trait::Crone3, {Skill::Arcane}},
    {Trait::HealAid3, {Skill::Holy}},
    {Trait::Warrior3, {Skill::Crush}},
};

struct Bonus {
    Trait trait;
    int amount;
};

constexpr Bonus TraitHearts[] = {{Trait::HealthNut, 1}, {Trait::Muscle, 2}, {Trait::Gauntleted, 2}};
constexpr Bonus TraitCards[] = {
    {Trait::Wise, 1}, {Trait::Petrified, -2}, {Trait::Gauntleted, -1}, {Trait::Resourceful, 1}};

// A bonus counts once, however many sources give the trait. Wise and Petrified together come to 1
// - 2 = -1, which makes an opening hand of 2 cards out of 3.
int Sum(const Hero& hero, std::span<const Bonus> bonuses) {
    int sum = 0;
    for (const auto& [trait, amount] : bonuses) {
        sum += hero.HasTrait(trait) ? amount : 0;
    }
    return sum;
}

// The first tier counts at 0 or 1 victories and stops at 2. The higher tiers count for as long as
// the hero has the trait.
bool IsBlessedWith(const Hero& hero, Trait firstTier, Trait secondTier, Trait thirdTier) {
    return (hero.HasTrait(firstTier) && hero.Victories() < FirstTierFights) || hero.HasTrait(secondTier) ||
           hero.HasTrait(thirdTier);
}

bool Holds(const std::vector<Trait>& traits, Trait trait) {
    return std::ranges::find(traits, trait) != traits.end();
}

// Leaves out None and whatever the list already holds, and keeps the order in which traits arrive.
void AddMissing(std::vector<Trait>& traits, const std::vector<Trait>& more) {
    for (const Trait trait : more) {
        if (trait != Trait::None && !Holds(traits, trait)) {
            traits.push_back(trait);
        }
    }
}

// Keeps one entry for each skill. Stupefied gives 4 levels of Stupidity and the fountain 2 more,
// so the hero ends with a single set of 6.
void addSkill(std::vector<SkillSet>& sets, const SkillSet& granted) {
    const auto known = std::ranges::find(sets, granted.skill, &SkillSet::skill);
    if (known != sets.end()) {
        known->levels += granted.levels;
    } else {
        sets.push_back({granted.skill, granted.levels});
    }
}

} // namespace

// Returns the cache itself, which the next rebuild overwrites, so callers should not hold the
// reference across changes to the hero.
const std::vector<Trait>& Hero::Traits(bool force) const {
    if (force || traits_dirty) {
        RebuildTraits();
    }
    return parsed_traits;
}

bool Hero::HasTrait(Trait trait) const {
    // Victories do not mark the cache dirty, so a trait that they can wear off is always worked out afresh.
    return Holds(Traits(BlessingData::CanWearOff(trait)), trait);
}

void Hero::RebuildTraits() const {
    parsed_traits = bonus_traits;
    if (data) {
        AddMissing(parsed_traits, data->GetTraits());
    }

    // This and the Gladiator step run before the blessing and the items are merged, so they act
    // only on traits from the bonuses and the record.
    if (GetSlotItem(EquipmentSlot::Weapon) || GetSlotItem(EquipmentSlot::Offhand)) {
        std::erase(parsed_traits, Trait::WayoftheFist);
    }
    if (Holds(parsed_traits, Trait::Gladiator)) {
        AddMissing(parsed_traits, {Trait::Tenacious});
    }
    if (BlessingHolds()) {
        parsed_traits.push_back(blessing->trait);
    }

    for (const auto& item : items) {
        if (item) {
            AddMissing(parsed_traits, item->traits);
        }
    }

    if (!fountains.empty()) {
        parsed_traits.push_back(Trait::Fountains);
    }
    traits_dirty = false;
}

// A limit of 0 means no limit. With `fights` at 3 the blessing holds at 0, 1 and 2 victories and
// ends at the third; `fightLoots` works the same way on looted victories.
bool Hero::BlessingHolds() const {
    return blessing && blessing->trait != Trait::None &&
           (blessing->fights == 0 || victories < blessing->fights) &&
           (blessing->fightLoots == 0 || victoryLoots < blessing->fightLoots);
}

std::vector<SkillSet> Hero::SkillSets() const {
    std::vector<SkillSet> sets;
    for (const auto& [trait, set] : TraitSkills) {
        if (HasTrait(trait)) {
            addSkill(sets, set);
        }
    }

    if (HasFountain(FountainData::Name::Stupidity)) {
        addSkill(sets, StupidityFountain);
    }

    for (const auto& [trait, set] : BlessingSkills) {
        // Compares with the blessing itself, so the same trait from an item or a bonus brings no
        // skill here.
        if (blessing && blessing->trait == trait) {
            addSkill(sets, set);
        }
    }

    for (const auto& item : items) {
        if (item) {
            for (const SkillSet& set : item->skills) {
                addSkill(sets, set);
            }
        }
    }
    return sets;
}

// Builds all the sets for each call and returns a copy, because the list is local.
std::optional<SkillSet> Hero::GetSkill(Skill skill) const {
    const std::vector<SkillSet> sets = SkillSets();
    const auto set = std::ranges::find(sets, skill, &SkillSet::skill);
    return set != sets.end() ? std::optional(*set) : std::nullopt;
}

// For a class with 4 hearts, level 2 and the Muscle trait, this gives 4 + 2 + 2 = 8 before items
// and the assist. A HealAid blessing adds one heart whatever its tier.
int Hero::Health() const {
    const auto heroClass = classData();
    int hearts = (heroClass ? heroClass->health : 0) + level + bonus_health;

    if (IsBlessedWith(*this, Trait::HealAid1, Trait::HealAid2, Trait::HealAid3)) {
        ++hearts;
    }
    hearts += Sum(*this, TraitHearts);

    for (const auto& item : items) {
        hearts += item ? item->Health : 0;
    }

    if (GameContext::Current().HasBonusHealthAssist()) {
        ++hearts;
    }
    return hearts;
}

int Hero::StartingHand() const {
    int cards = BaseStartingHand + Sum(*this, TraitCards);

    if (HasTrait(Trait::FateCharged) && favour > 0) {
        ++cards;
    }
    if (IsBlessedWith(*this, Trait::Crone1, Trait::Crone2, Trait::Crone3)) {
        ++cards;
    }
    if (HasFountain(FountainData::Name::Knowledge)) {
        cards += KnowledgeCards;
    }
    // Penalties can use up the whole hand: Petrified and Gauntleted leave 3 - 2 - 1 = 0, which is
    // raised to 1.
    return std::max(cards, 1);
}

} // namespace ostrel
