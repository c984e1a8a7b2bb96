/*
 * Reads, fills and searches the tables behind the texts of traits, fountains, heroes' names and
 * the end of a game. The trait and fountain tables build themselves from their enums, so a new
 * table has an entry for each value but None, and lookups by value then scan the list. Names and
 * game over texts are drawn at random instead. Trait tokens inside fountain descriptions are
 * checked while the data is read.
 */
#include "content/locale/text_tables.h"

#include "engine/core/random.h"
#include "engine/core/utf8.h"

namespace ostrel {

static const engine::Registration<TraitStrings, FountainStrings, NameStrings, GameOverStrings> registration;

namespace {

/// Every value but None.
template <class Enum>
std::vector<Enum> InAlphabeticalOrder() {
    // The lowercased name is the sort key, so capitals do not affect the order. A multimap keeps
    // both values if two names differ only in case.
    std::multimap<std::string, Enum> byName;
    for (const Enum value : engine::EnumValues<Enum>()) {
        byName.emplace(engine::utf8::ToLower(engine::EnumName(value)), value);
    }

    std::vector<Enum> values;
    for (const auto& [name, value] : byName) {
        if (value != Enum::None) {
            values.push_back(value);
        }
    }
    return values;
}

// The result points into the caller's list, so it is good only until that list changes. The check
// for an empty list comes first because there would be nothing to pick.
template <class T>
const T* PickFrom(const std::vector<T>& list) {
    return list.empty() ? nullptr : &engine::Rng().Pick(list);
}

} // namespace

std::vector<Trait> TraitsNamedIn(std::string_view text) {
    constexpr std::string_view Opening = "{Trait:";

    std::vector<Trait> traits;
    // Traits come out in the order of their tokens, repeats included: "{Trait:Loner}
    // {Trait:Greedy} {Trait:Loner}" gives Loner, Greedy, Loner.
    for (auto at = text.find(Opening); at != std::string_view::npos; at = text.find(Opening, at + 1)) {
        const std::string_view rest = text.substr(at + Opening.size());
        // With no closing brace, find returns npos and the name runs to the end of the text.
        const std::string_view name = rest.substr(0, rest.find('}'));
        const std::optional<Trait> trait = engine::ParseEnum<Trait>(name);
        if (!trait) {
            throw engine::Error("there is no trait {}", name);
        }
        traits.push_back(*trait);
    }
    return traits;
}

void TraitLocale::Describe(engine::Schema<TraitLocale>& schema) {
    schema.Required("trait", &TraitLocale::trait);
    schema.Field("name", &TraitLocale::name);
    schema.Field("description", &TraitLocale::description);
}

TraitLocale::TraitLocale(Trait described)
    : trait(described), name{.text = std::string(engine::EnumName(described))} {}

void TraitStrings::Describe(engine::Schema<TraitStrings>& schema) {
    schema.Field("traits", &TraitStrings::traits);
}

const TraitLocale* TraitStrings::GetTraitLocale(Trait trait) const {
    const auto found = std::ranges::find(traits, trait, &TraitLocale::trait);
    return found != traits.end() ? &*found : nullptr;
}

void TraitStrings::RefreshList() {
    // An entry's trait no longer exists when its value has no name in the enum. These go first,
    // and the entries that remain keep their place and their texts.
    std::erase_if(traits, [](const TraitLocale& entry) { return engine::EnumName(entry.trait).empty(); });

    for (const Trait trait : InAlphabeticalOrder<Trait>()) {
        // Only missing traits are added, so a second call changes nothing. The returned pointer is
        // compared and dropped at once, since emplace_back may move the entries.
        if (GetTraitLocale(trait) == nullptr) {
            traits.emplace_back(trait);
        }
    }
}

void FountainLocale::Describe(engine::Schema<FountainLocale>& schema) {
    schema.Required("fountain", &FountainLocale::fountain);
    schema.Field("name", &FountainLocale::name);
    schema.Field("dungeonDescription", &FountainLocale::dungeonDescription);
    schema.Field("battleDescription", &FountainLocale::battleDescription);

    // The lists of traits are thrown away here. The calls are made for the error they throw, so
    // that a misspelt trait stops the reading instead of turning up when the text is shown.
    schema.AfterRead([](const FountainLocale& texts) {
        TraitsNamedIn(texts.dungeonDescription.text);
        TraitsNamedIn(texts.battleDescription.text);
    });
}

// The default name is built from the enum's own name, and both descriptions start out empty.
FountainLocale::FountainLocale(FountainData::Name described)
    : fountain(described), name{.text = fmt::format("Fountain of {}", engine::EnumName(described))} {}

void FountainStrings::Describe(engine::Schema<FountainStrings>& schema) {
    schema.Field("fountains", &FountainStrings::fountains);
}

FountainStrings::FountainStrings() {
    for (const FountainData::Name fountain : InAlphabeticalOrder<FountainData::Name>()) {
        fountains.emplace_back(fountain);
    }
}

const FountainLocale* FountainStrings::GetFountainLocale(FountainData::Name fountain) const {
    const auto found = std::ranges::find(fountains, fountain, &FountainLocale::fountain);
    return found != fountains.end() ? &*found : nullptr;
}

void NameStringList::Describe(engine::Schema<NameStringList>& schema) {
    schema.Field("locale", &NameStringList::locale);
    schema.Required("maleNames", &NameStringList::maleNames);
    schema.Required("femaleNames", &NameStringList::femaleNames);
}

void NameStrings::Describe(engine::Schema<NameStrings>& schema) {
    schema.Required("strings", &NameStrings::strings);
}

std::string NameStrings::GetRandomName(Gender gender) const {
    // Either settles on a gender first and on a name second, so the lengths of the two lists do
    // not sway the choice between them. If the chosen list is empty the name is empty, even when
    // the other list has some.
    const bool female = gender == Gender::Either ? engine::Rng().Range(0, 2) == 0 : gender == Gender::Female;
    const std::string* name = PickFrom(female ? strings.femaleNames : strings.maleNames);
    return name != nullptr ? *name : std::string();
}

void GameOverStrings::Describe(engine::Schema<GameOverStrings>& schema) {
    schema.Field("victoryStrings", &GameOverStrings::victoryStrings);
    schema.Field("defeatStrings", &GameOverStrings::defeatStrings);
}

const QorvText* GameOverStrings::GetRandom(VictoryState outcome) const {
    // The debug outcomes share the lists of the real ones. A win or a loss also gives null when
    // its list is empty.
    switch (outcome) {
    case VictoryState::Win:
    case VictoryState::DebugWin:
        return PickFrom(victoryStrings.list);
    case VictoryState::Lose:
    case VictoryState::DebugLose:
        return PickFrom(defeatStrings.list);
    default:
        return nullptr;
    }
}

} // namespace ostrel
