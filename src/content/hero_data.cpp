/*
 * Holds the saved side of a hero: looks, name, class, scars and the history of runs. After
 * reading, the class is looked up again from its saved name and then the other values are brought
 * into range. The stored class is the one the hero was hired as; classData applies the current
 * upgrades on every call, so GetTraits follows them too. Runs are kept as text, and the last
 * region and the trophies are parsed from it on demand through the quest catalogue. Scars are
 * rolled in two stages, common ones first, then a rare form of one already held.
 */
#include "content/hero_data.h"

#include "battle/battle_trait.h"
#include "content/game_context.h"
#include "content/locale/locale_manager.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "content/records/class_data.h"
#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "engine/core/strings.h"

namespace ostrel {

namespace {

using engine::Rng;

constexpr std::size_t MostScars = 3;
constexpr int CommonScars = 2;
constexpr int LongestRareScarOdds = 6;
constexpr int FacialHairsInTen = 4;

struct RunEntry {
    std::shared_ptr<const AdvantureData> adventure;
    char letter = 0;
};

/// Looks for the first digits that are followed by one of the `letters`.
RunEntry ParseRunEntry(std::string_view entry, std::string_view letters) {
    constexpr std::string_view Digits = "0123456789";
    const QuestManager* quests = GameContext::Current().Quests();

    auto first = entry.find_first_of(Digits);
    // For "7-12B" with the letters "ABC", 7 is passed over because a dash follows it, and the
    // result is adventure 12 with letter B. Digits that end the text stop the search. Without a
    // quest catalogue the entry comes back empty.
    while (quests != nullptr && first != std::string_view::npos) {
        const auto end = entry.find_first_not_of(Digits, first);
        if (end != std::string_view::npos && letters.find(entry[end]) != std::string_view::npos) {
            const int id = engine::ParseInt(entry.substr(first, end - first)).value_or(0);
            return {quests->getAdventureByIndex(id), entry[end]};
        }
        first = entry.find_first_of(Digits, end);
    }
    return {};
}

Gender RollGender() {
    return Rng().Value() < 0.5f ? Gender::Female : Gender::Male;
}

} // namespace

void HeroData::Describe(engine::Schema<HeroData>& schema) {
    schema.Field("heroName", &HeroData::heroName);
    schema.Field("nameLocale", &HeroData::nameLocale);
    schema.Field("runs", &HeroData::runs);
    schema.Field("gold", &HeroData::gold);
    schema.Field("kills", &HeroData::kills);
    schema.Field("dead", &HeroData::dead);
    schema.Field("killedBy", &HeroData::killedBy);
    schema.Field("scars", &HeroData::scars);
    schema.Field("graveloot", &HeroData::graveloot);
    schema.Field("obitId", &HeroData::obitId);
    schema.Field("hair", &HeroData::hair);
    schema.Field("hairColour", &HeroData::hairColour);
    schema.Field("bodyColour", &HeroData::bodyColour);
    schema.Field("facialHair", &HeroData::facialHair);
    schema.Field("misc", &HeroData::misc);
    schema.Field("voice", &HeroData::voice);
    schema.Field("gender", &HeroData::gender);
    schema.Field("breasts", &HeroData::breasts);
    schema.Field("eyelashes", &HeroData::eyelashes);
    schema.Field("className", &HeroData::className);
    schema.AfterRead(&HeroData::RelinkClass);
    schema.AfterRead(&HeroData::KeepWithinReach);
}

void HeroData::RelinkClass() {
    // Only the name is saved, so the pointer has to be restored here. An unknown class throws, as
    // the record could not supply traits or cards without it.
    auto hiredAs = ClassData::GetClassData(className.value_or(""), 0);
    if (!hiredAs) {
        throw engine::Error("{} is of the unknown class \"{}\"", heroName, className.value_or(""));
    }
    SetClass(std::move(hiredAs));
}

/// A slot may have been edited: the tallies keep room to grow, and the look and the voice are ones that
/// can be drawn.
void HeroData::KeepWithinReach() {
    gold = std::clamp(gold, 0, MostGold);
    kills = std::clamp(kills, 0, MostKills);

    // Hair has one value more than HAIR_TYPES, from 0 to HAIR_TYPES inclusive, matching the roll
    // in Randomise. The other looks stop one below their count.
    hair = std::clamp(hair, 0, HAIR_TYPES);
    hairColour = std::clamp(hairColour, 0, HAIR_COLOURS - 1);
    bodyColour = std::clamp(bodyColour, 0, BODY_COLOURS - 1);
    facialHair = std::clamp(facialHair, 0, FACIAL_HAIR_TYPES - 1);
    misc = std::clamp(misc, 0, MISC_TYPES - 1);

    // A default record supplies the replacements. A number without an enumerator has an empty
    // name, which is how unknown values are recognised.
    const HeroData fresh;
    if (engine::EnumName(nameLocale).empty()) {
        nameLocale = fresh.nameLocale;
    }
    if (engine::EnumName(voice).empty()) {
        voice = fresh.voice;
    }
    if (engine::EnumName(gender).empty()) {
        gender = fresh.gender;
    }
    std::erase_if(scars, [](Trait scar) { return engine::EnumName(scar).empty(); });
}

std::shared_ptr<const ClassData> HeroData::classData() const {
    // The upgrade level is asked for only when the class has an upgrade; otherwise level 0 is
    // used.
    const bool canUpgrade = className && _classData && _classData->upgrade;
    return ClassData::Upgraded(_classData, canUpgrade ? GameContext::Current().ClassLevel(*className) : 0);
}

void HeroData::SetClass(std::shared_ptr<const ClassData> hiredAs) {
    // Sets pointer and name together, since the name is what gets saved and RelinkClass depends on
    // it.
    _classData = std::move(hiredAs);
    className = _classData ? std::optional(_classData->AssetName()) : std::nullopt;
}

std::string HeroData::IdName() const {
    // Uses the base class, so the identifier does not vary with upgrades.
    return fmt::format("{}:{}", _classData ? _classData->BaseClass().AssetName() : "", heroName);
}

void HeroData::Randomise() {
    hair = Rng().Range(0, HAIR_TYPES + 1);
    hairColour = Rng().Range(0, HAIR_COLOURS);
    bodyColour = Rng().Range(0, BODY_COLOURS);
    misc = Rng().Range(0, MISC_TYPES);

    // Voice and gender are rolled separately and may differ. The name follows gender, while the
    // sound events follow voice.
    voice = RollGender();
    gender = RollGender();
    if (const LocaleManager* locale = LocaleManager::Instance()) {
        heroName = locale->GetRandomWendrakeName(gender).value_or(heroName);
        nameLocale = locale->CurrentLocale();
    }

    breasts = Rng().Range(0, 2) == 0;
    eyelashes = Rng().Range(0, 2) == 0;
    // Four times in ten a style from 1 upwards is rolled; otherwise 0 stands for no facial hair.
    facialHair = Rng().Range(0, 10) < FacialHairsInTen ? Rng().Range(1, FACIAL_HAIR_TYPES) : 0;
}

std::vector<Trait> HeroData::GetTraits() const {
    const auto upgraded = classData();

    std::vector<Trait> traits = upgraded ? upgraded->traits : std::vector<Trait>{};
    traits.insert(traits.end(), scars.begin(), scars.end());
    return traits;
}

SFXEventVoices HeroData::GetSFXEventFromExpression(Expression expression) const {
    using enum SFXEventVoices;
    // Any voice other than Female, Either included, takes the male sounds.
    const bool isFemale = voice == Gender::Female;

    switch (expression) {
    case Expression::Happy:
        return isFemale ? FemaleHappy1 : MaleHappy1;
    case Expression::Angry:
        return isFemale ? FemaleAngry1 : MaleAngry1;
    case Expression::Worried:
        return isFemale ? FemaleWorried : MaleWorried;
    case Expression::Confused:
        return isFemale ? FemaleCurious : MaleCurious;
    default:
        return None;
    }
}

void HeroData::AddRun(const std::optional<std::string>& run) {
    if (run) {
        runs.push_back(*run);
    }
}

std::string HeroData::RunsString() const {
    return engine::Join(runs, ",");
}

Region HeroData::getLastRegion() const {
    const auto adventure = runs.empty() ? nullptr : ParseRunEntry(runs.back(), "ABCR").adventure;
    return adventure && adventure->region ? adventure->region->region : Region::None;
}

int HeroData::NumTrophies() const {
    if (runs.empty()) {
        return 0;
    }

    const auto endsAdventure = [](const std::string& run) {
        const auto [adventure, letter] = ParseRunEntry(run, "ABC");
        // The letter gives the quest's place, A being 1, so C ends an adventure of three quests.
        return adventure && letter - 'A' + 1 == std::ssize(adventure->quests);
    };
    // The latest run is left out of the count. The early return for an empty list keeps end() - 1
    // valid.
    return static_cast<int>(std::count_if(runs.begin(), runs.end() - 1, endsAdventure));
}

bool HeroData::CanAddScar() const {
    return scars.size() < MostScars;
}

Trait HeroData::RollForScar() {
    // With no scar or one the next is common; from two on it is rare. The limit is not tested
    // here, so ask CanAddScar first.
    return std::ssize(scars) < CommonScars ? RollCommonScar() : RollRareScar();
}

Trait HeroData::RollCommonScar() {
    std::vector<Trait> missing;
    for (const BattleTrait::ScarGroup& group : BattleTrait::ScarGroupList) {
        // Common scars already held are left out, so the roll cannot repeat one.
        if (std::ranges::count(scars, group.common) == 0) {
            missing.push_back(group.common);
        }
    }
    return scars.emplace_back(Rng().Pick(missing));
}

/// The odds shorten with every quest that the hero has been on.
Trait HeroData::RollRareScar() {
    // With 2 runs the chance is one in 4; from 5 runs on it is certain, and the lower bound of 1
    // keeps the range from becoming empty.
    const int oneIn = std::max(LongestRareScarOdds - static_cast<int>(runs.size()), 1);
    if (Rng().Range(0, oneIn) != 0) {
        return Trait::None;
    }

    // Reads the first two scars, so at least two must be present, which RollForScar ensures. If
    // the one picked is not a common scar, nothing is added.
    const Trait common = scars[Rng().Range(0, CommonScars)];
    const auto group = std::ranges::find(BattleTrait::ScarGroupList, common, &BattleTrait::ScarGroup::common);
    if (group == BattleTrait::ScarGroupList.end()) {
        return Trait::None;
    }

    scars.push_back(group->rare);
    AwardAchievement(AchievementID::AdvancedVictoryTrait);
    return group->rare;
}

} // namespace ostrel
