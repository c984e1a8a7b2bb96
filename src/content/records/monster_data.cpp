/*
 * Reads monster records and refuses those that could not be played. Describe maps the authored
 * fields onto the record and hangs Check behind them, so the rules see traits and skills that are
 * already filled in. Check and play code share TraitHearts, which keeps the heart sums the same at
 * loading and later. The sprite getters all start from getSpriteName.
 */
#include "content/records/monster_data.h"

#include "content/authoring.h"
#include "content/bark_text.h"
#include "content/records/skill_data.h"
#include "content/records/sprite_names.h"

namespace ostrel {

namespace {

const engine::Registration<MonsterData> registration;

constexpr int HighestDread = 5;
constexpr int CardsSkippedWhenSkilled = 2;

// Hearts that go with a trait wherever its holder stands. The losses that depend on the room are
// constants of MonsterData instead.
constexpr std::pair<Trait, int> HeartsByTrait[] = {
    {Trait::Damp, -3},        {Trait::Sleepy, -3},    {Trait::Enraged, 3},
    {Trait::BrainFreeze, -2}, {Trait::Halfbaked, -2},
};

void Check(const MonsterData& data) {
    const auto has = [&data](Trait trait) { return std::ranges::count(data.traits, trait) > 0; };

    Require(!data.monsterName.text.empty(), "a monster needs a name");
    Require(data.dread >= 0 && data.dread <= HighestDread, "dread goes from 0 to {}", HighestDread);

    // Both constants are negative, so this is the worst case of standing in a room that triggers
    // both traits. With Damp and Loner, 6 health gives 6 - 3 - 2 = 1 and passes, while 5 gives 0
    // and is refused.
    const int inTheWorstRoom = (has(Trait::Loner) ? MonsterData::LonerHearts : 0) +
                               (has(Trait::NightOwl) ? MonsterData::NightOwlHearts : 0);
    Require(data.health + MonsterData::TraitHearts(data.traits) + inTheWorstRoom > 0,
            "its traits can leave it without a heart");

    // One set has to reach past the skipped cards: a Skilled monster needs a set of 3 levels or
    // more, others need 1. An empty skill list fails here too, since any_of finds nothing.
    const int skipped = has(Trait::Skilled) ? CardsSkippedWhenSkilled : 0;
    Require(std::ranges::any_of(data.skills, [skipped](const SkillSet& set) { return set.levels > skipped; }),
            "a monster needs a skill above level {}, or it has no cards", skipped);

    for (const SkillSet& set : data.skills) {
        Require(std::ranges::count(SkillData::monsterSkills, set.skill) > 0, "{} is not a monster's skill",
                engine::EnumName(set.skill));
    }
    CheckBarkTokens(data.barks, Speaker::Monster);
}

} // namespace

void MonsterData::Describe(engine::Schema<MonsterData>& schema) {
    schema.Base<SkillSetHolder>();
    schema.Field("spriteOverride", &MonsterData::spriteOverride);
    schema.Required("monsterName", &MonsterData::monsterName);
    schema.Field("monsterNamePlural", &MonsterData::monsterNamePlural);
    schema.Field("description", &MonsterData::description);
    schema.Field("noCardflavour", &MonsterData::noCardflavour);
    schema.Required("health", &MonsterData::health);
    schema.Field("dread", &MonsterData::dread);
    schema.Field("tier", &MonsterData::tier);
    schema.Field("randomPool", &MonsterData::randomPool);
    schema.Field("monsterClass", &MonsterData::monsterClass);
    schema.Field("sound", &MonsterData::sound);
    schema.Field("bossSound", &MonsterData::bossSound);
    schema.AfterRead(&Check);
}

std::shared_ptr<const MonsterData> MonsterData::Resolve(engine::Loader& loader, std::string_view path) {
    return ResolveIn<MonsterData>("Data/Monsters", loader, path);
}

// Walks the table rather than the traits, so a trait listed twice counts once and a trait without
// an entry changes nothing. Damp with Enraged gives -3 + 3 = 0.
int MonsterData::TraitHearts(const std::vector<Trait>& traits) {
    int hearts = 0;
    for (const auto& [trait, change] : HeartsByTrait) {
        if (std::ranges::count(traits, trait) > 0) {
            hearts += change;
        }
    }
    return hearts;
}

// Built from the raw text field, not from Text() as GetName does, because the sprite goes by the
// English name.
std::string MonsterData::getSpriteName() const {
    return SpriteBaseName(monsterName.text, spriteOverride);
}

std::optional<std::string> MonsterData::GetSpriteNameColour() const {
    return ColourSpriteName(getSpriteName());
}

std::optional<std::string> MonsterData::GetSpriteNameWhite() const {
    return WhiteSpriteName(getSpriteName());
}

void MonsterRate::Describe(engine::Schema<MonsterRate>& schema) {
    schema.Field("rate", &MonsterRate::rate);
    schema.Required("monster", &MonsterRate::monster);
    // An entry may be just the monster, which leaves the rate at 1.
    schema.Shorthand("monster");
}

} // namespace ostrel
