/*
 * Checks how PageFeature steps a hero's looks forwards and backwards, by reading the changed
 * fields of HeroData after each step.
 */
#include "content/hero_data.h"
#include "home/screens/hero_customise.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using Feature = HeroCustomisationSlot::Type;

TEST(Customisation, EveryFeatureWrapsAtBothEnds) {
    // The number is the last valid index, so 43 means 44 choices; it has to change when choices
    // are added or removed. The member pointer lets one loop check every field.
    const std::tuple<Feature, int HeroData::*, int> rows[] = {
        {Feature::Hair, &HeroData::hair, 43},
        {Feature::HairColour, &HeroData::hairColour, 2},
        {Feature::FacialHair, &HeroData::facialHair, 12},
        {Feature::Misc, &HeroData::misc, 16},
    };

    for (const auto& [feature, field, last] : rows) {
        HeroData hero;
        PageFeature(hero, feature, -1);
        EXPECT_EQ(hero.*field, last);
        PageFeature(hero, feature, 1);
        EXPECT_EQ(hero.*field, 0);
    }
}

TEST(Customisation, BodiesGoThroughFourVariantsInEachColour) {
    HeroData hero;
    hero.breasts = true;
    hero.eyelashes = true;
    // Each call alters the same hero, so the expectations below form one walk and cannot be
    // reordered.
    const auto page = [&](int dir) {
        PageFeature(hero, Feature::Body, dir);
        return std::tuple(hero.bodyColour, hero.breasts, hero.eyelashes);
    };

    // Both flags set is the first variant of a colour and both clear the last. One step back from
    // the first body therefore lands on the last variant of colour 2, and four steps forward from
    // there reach colour 1 only after the fourth variant of colour 0.
    EXPECT_EQ(page(-1), std::tuple(2, false, false));
    EXPECT_EQ(page(1), std::tuple(0, true, true));
    EXPECT_EQ(page(1), std::tuple(0, true, false));
    EXPECT_EQ(page(1), std::tuple(0, false, true));
    EXPECT_EQ(page(1), std::tuple(0, false, false));
    EXPECT_EQ(page(1), std::tuple(1, true, true));
}

TEST(Customisation, AnUndecidedVoiceBecomesFemale) {
    HeroData hero;
    hero.voice = Gender::Either;
    PageFeature(hero, Feature::Voice, 1);
    EXPECT_EQ(hero.voice, Gender::Female);
    PageFeature(hero, Feature::Voice, 1);
    EXPECT_EQ(hero.voice, Gender::Male);
}

} // namespace
} // namespace ostrel
