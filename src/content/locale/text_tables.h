#pragma once

#include "battle/trait.h"
#include "battle/victory_state.h"
#include "content/gender.h"
#include "content/locale/locale.h"
#include "content/locale/qorv_string.h"
#include "map/fountain_data.h"

namespace ostrel {

struct TraitLocale {
    static void Describe(engine::Schema<TraitLocale>& schema);

    TraitLocale() = default;
    explicit TraitLocale(Trait described);

    Trait trait = Trait::None;
    QorvString name;
    QorvString description;
};

/// The name and description of every trait. A new table names each trait as the code does.
struct TraitStrings : engine::Record {
    static void Describe(engine::Schema<TraitStrings>& schema);

    TraitStrings() { RefreshList(); }

    /// Null when the trait has no entry.
    const TraitLocale* GetTraitLocale(Trait trait) const;

    /// Drops the entries of traits that no longer exist, and appends one for each trait without.
    void RefreshList();

    std::vector<TraitLocale> traits;
};

struct FountainLocale {
    static void Describe(engine::Schema<FountainLocale>& schema);

    FountainLocale() = default;
    explicit FountainLocale(FountainData::Name described);

    FountainData::Name fountain = FountainData::Name::None;
    QorvString name;
    QorvString dungeonDescription;
    QorvString battleDescription;
};

/// The traits of a text's "{Trait:Name}" tokens. Throws `engine::Error` on a name that is none.
std::vector<Trait> TraitsNamedIn(std::string_view text);

/// The name and descriptions of every kind of fountain.
struct FountainStrings : engine::Record {
    static void Describe(engine::Schema<FountainStrings>& schema);

    FountainStrings();

    /// Null when the kind has no entry.
    const FountainLocale* GetFountainLocale(FountainData::Name fountain) const;

    std::vector<FountainLocale> fountains;
};

struct NameStringList {
    static void Describe(engine::Schema<NameStringList>& schema);

    LOCALE locale = LOCALE::EN;
    std::vector<std::string> maleNames;
    std::vector<std::string> femaleNames;
};

/// The heroes' names of one language. They are never translated: a hero keeps the name it was given.
struct NameStrings : engine::Record {
    static void Describe(engine::Schema<NameStrings>& schema);

    /// Empty when the list is.
    std::string GetRandomName(Gender gender) const;

    NameStringList strings;
};

struct GameOverStrings : engine::Record {
    static void Describe(engine::Schema<GameOverStrings>& schema);

    /// Null for an outcome that is neither a win nor a loss.
    const QorvText* GetRandom(VictoryState outcome) const;

    QorvTextList victoryStrings;
    QorvTextList defeatStrings;
};

} // namespace ostrel
