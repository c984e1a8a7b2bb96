/*
 * Builds a hero's obituary from authored lines, by way of a short id of four indices.
 * GetObitForHero draws the id when the hero has none and writes it into the hero, then turns each
 * index back into a line and fills the pattern with them. RegionLines and TrophyLines pick the
 * group that fits the hero, both when the id is drawn and each time it is read, so the last two
 * indices have a meaning only together with the hero's region and trophies.
 */
#include "home/records/obit_data.h"

#include "content/authoring.h"
#include "content/hero_data.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/text/markup.h"

namespace ostrel {

static const engine::Registration<ObitData> registration;

namespace {

// Without a group the index is 0, which LineAt later turns into an empty piece. The id therefore
// has four parts even for a hero whom no group fits.
int DrawFrom(const std::vector<QorvString>* lines) {
    return lines != nullptr ? engine::Rng().Range(0, static_cast<int>(lines->size())) : 0;
}

/// Empty without a group, and nothing when the index is not one of the group's.
std::optional<std::string> LineAt(const std::vector<QorvString>* lines, std::string_view indexText) {
    // The index has to be a number even when there is no group. Without one its value is not
    // checked, so "7" gives an empty line there, while "x" makes the whole id count as damaged.
    const std::optional<int> index = engine::ParseInt(indexText);
    if (!index || (lines != nullptr && (*index < 0 || *index >= std::ssize(*lines)))) {
        return std::nullopt;
    }
    return lines != nullptr ? (*lines)[*index].Text() : std::string();
}

} // namespace

void RegionObit::Describe(engine::Schema<RegionObit>& schema) {
    schema.Required("region", &RegionObit::region);
    schema.Required("strings", &RegionObit::strings);
    schema.AfterRead(
        [](const RegionObit& group) { Require(!group.strings.empty(), "a group needs a line"); });
}

void TrophyObit::Describe(engine::Schema<TrophyObit>& schema) {
    schema.Field("minTrophies", &TrophyObit::minTrophies);
    schema.Field("maxTrophies", &TrophyObit::maxTrophies);
    schema.Required("strings", &TrophyObit::strings);
    schema.AfterRead(
        [](const TrophyObit& group) { Require(!group.strings.empty(), "a group needs a line"); });
}

void ObitData::Describe(engine::Schema<ObitData>& schema) {
    schema.Required("syntax", &ObitData::syntax);
    schema.Required("openers", &ObitData::openers);
    schema.Field("regionObits", &ObitData::regionObits);
    schema.Field("trophyObits", &ObitData::trophyObits);
}

std::string ObitData::GetRandomObitId(const HeroData& hero) const {
    const int opener = DrawFrom(&openers);
    const int regionLine = DrawFrom(RegionLines(hero));
    const int trophyLine = DrawFrom(TrophyLines(hero));
    // The pattern is not drawn: the leading 0 stands for the first entry of `syntax`.
    return fmt::format("0.{}.{}.{}", opener, regionLine, trophyLine);
}

std::string ObitData::GetObitForHero(HeroData& hero) const {
    if (hero.obitId.value_or("").empty()) {
        hero.obitId = GetRandomObitId(hero);
    }

    const std::vector<std::string> indices = engine::Split(*hero.obitId, '.');
    if (indices.size() != 4) {
        return {};
    }

    const auto pattern = LineAt(&syntax, indices[0]);
    const auto opener = LineAt(&openers, indices[1]);
    const auto regionLine = LineAt(RegionLines(hero), indices[2]);
    const auto trophyLine = LineAt(TrophyLines(hero), indices[3]);
    if (!pattern || !opener || !regionLine || !trophyLine) {
        return {};
    }

    // The name goes in last, so a {NAME} inside an opener or another line is filled too, and a
    // hero whose name contains "{REGION}" keeps it as typed. Escaping stops the name from being
    // read as markup.
    std::string text = engine::ReplaceAll(*pattern, "{OPENER}", *opener);
    text = engine::ReplaceAll(text, "{REGION}", *regionLine);
    text = engine::ReplaceAll(text, "{TROPHY}", *trophyLine);
    return engine::ReplaceAll(text, "{NAME}", engine::EscapeMarkup(hero.heroName));
}

const std::vector<QorvString>* ObitData::RegionLines(const HeroData& hero) const {
    const auto group = std::ranges::find(regionObits, hero.getLastRegion(), &RegionObit::region);
    return group != regionObits.end() ? &group->strings : nullptr;
}

const std::vector<QorvString>* ObitData::TrophyLines(const HeroData& hero) const {
    const int trophies = hero.NumTrophies();
    // Both ends belong to the range, so 3 to 5 fits a hero with 5 trophies. Where ranges overlap,
    // the first in the list wins.
    const auto group = std::ranges::find_if(trophyObits, [trophies](const TrophyObit& range) {
        return range.minTrophies <= trophies && trophies <= range.maxTrophies;
    });
    return group != trophyObits.end() ? &group->strings : nullptr;
}

} // namespace ostrel
