/*
 * Decides what loot a hero is offered and what taking an item would change. LootLevels turns
 * traits into a list of levels, and DrawLoot picks at most one item for each of them from the
 * home's equipment. parseDiff then compares the hero with a copy that wears the item, so the hero
 * itself is not altered by a preview.
 */
#include "run/loot/loot_rules.h"

#include "content/hero.h"
#include "content/records/treasure_data.h"
#include "engine/core/random.h"
#include "home/model/ostrel.h"

namespace ostrel {

namespace {

constexpr int TopLevel = 3;

// An absent skill counts as 0 levels, so CompareSkills reports one that vanishes as lost in full.
int LevelsOf(const std::vector<SkillSet>& sets, Skill skill) {
    const auto found = std::ranges::find(sets, skill, &SkillSet::skill);
    return found != sets.end() ? found->levels : 0;
}

void CompareSkills(const std::vector<SkillSet>& before, const std::vector<SkillSet>& after, LootDiff& diff) {
    for (const SkillSet& old : before) {
        const int levels = LevelsOf(after, old.skill);
        if (levels > old.levels) {
            // The third value is the lower of the two levels: going from 2 to 5 gives 3 levels
            // after the first 2, and going from 5 to 2 loses those same 3.
            diff.gained.skills.push_back({old.skill, levels - old.levels, old.levels});
        } else if (levels < old.levels) {
            diff.lost.skills.push_back({old.skill, old.levels - levels, levels});
        }
    }

    for (const SkillSet& fresh : after) {
        // Skills held before were settled by the loop above, so only new ones are added here.
        if (std::ranges::count(before, fresh.skill, &SkillSet::skill) == 0) {
            diff.gained.skills.push_back({fresh.skill, fresh.levels});
        }
    }
}

std::vector<Trait> Without(std::vector<Trait> traits, const std::vector<Trait>& others) {
    // Goes by presence, not number: one match in others removes every copy of a trait.
    std::erase_if(traits, [&](Trait trait) { return std::ranges::count(others, trait) > 0; });
    return traits;
}

} // namespace

std::vector<int> LootLevels(int level, const Hero& hero, bool fight, int baseCount) {
    const auto has = [&](Trait trait) { return hero.HasTrait(trait) ? 1 : 0; };
    // Several Trickster traits still add a single card, and Trickster1 counts only after a fight.
    const bool tricks = (fight && has(Trait::Trickster1)) || has(Trait::Trickster2) || has(Trait::Trickster3);
    const int count = baseCount + (tricks ? 1 : 0) + has(Trait::Covetous) + has(Trait::Selective);
    const int lifted = has(Trait::WeaponsMaster) + has(Trait::Covetous);

    std::vector<int> levels;
    levels.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int choice = 0; choice < count; ++choice) {
        // The first lifted choices are one level higher. Level 2 with a baseCount of 3, Covetous
        // and WeaponsMaster gives 3, 3, 2, 2; at level 3 the clamp holds them all at 3.
        levels.push_back(engine::Clamp(choice < lifted ? level + 1 : level, 1, TopLevel));
    }
    return levels;
}

Ostrel::Items DrawLoot(const std::vector<int>& levels, const Hero& hero, const Ostrel& home) {
    const bool inventive = hero.HasTrait(Trait::Inventive);

    Ostrel::Items offer;
    for (const int level : levels) {
        const Ostrel::Items* unlocked = home.GetLevelEquipment(level);
        // A copy, since the filter below erases from it and the home's own list must stay whole.
        Ostrel::Items pool = unlocked != nullptr ? *unlocked : Ostrel::Items();
        std::erase_if(pool, [&](const auto& item) {
            // Checking offer as it grows keeps a later level from repeating an earlier pick.
            return (inventive && item->rarity == Rarity::Common) ||
                   std::ranges::count(hero.WornItems(), item) > 0 || std::ranges::count(offer, item) > 0;
        });

        if (!pool.empty()) {
            offer.push_back(engine::Rng().Pick(pool));
        }
    }
    return offer;
}

bool CanWear(const TreasureData& item) {
    return item.slot != EquipmentSlot::None && item.slot != EquipmentSlot::Other;
}

LootDiff parseDiff(const Hero& hero, const std::shared_ptr<const TreasureData>& item) {
    const auto worn = hero.GetSlotItem(item->slot);
    const int wornHealth = worn ? worn->Health : 0;

    LootDiff diff;
    // Health is netted against the worn item: 3 replacing 5 gains 0 and loses 2.
    diff.gained.health = std::max(item->Health - wornHealth, 0);
    diff.lost.health = wornHealth != 0 ? std::max(wornHealth - item->Health, 0) : 0;
    // Returns with wearer null and only health filled in.
    if (!CanWear(*item) || worn == item) {
        return diff;
    }

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): kept apart from the hero's cache.
    const std::vector<Trait> traitsBefore = hero.Traits(true);
    diff.wearer = hero.PreviewCopy();
    diff.wearer->AddItem(item);
    const std::vector<Trait> traitsAfter = diff.wearer->Traits();

    CompareSkills(hero.SkillSets(), diff.wearer->SkillSets(), diff);
    diff.lost.traits = Without(traitsBefore, traitsAfter);
    diff.gained.traits = Without(traitsAfter, traitsBefore);
    return diff;
}

} // namespace ostrel
