/*
 * Builds labels from JSON on a stage, changes the language through TestLocale and reads back the
 * font, format and text that the locale components put on them. Most tests start with the service
 * running in English; one takes it away first to see components wake without it. Some effects come
 * with the call itself, others after a Stage step, and the tests step only where they depend on
 * it.
 */
#include "content/locale/language_dropdown.h"
#include "content/locale/locale_font_switcher.h"
#include "content/locale/static_tmp_locale.h"
#include "content/locale/ui_strings.h"
#include "engine/core/utf8.h"
#include "engine/text/font_face.h"
#include "engine/text/markup.h"
#include "engine/ui/dropdown.h"
#include "support/stage.h"
#include "support/test_locale.h"

namespace ostrel {
namespace {

using engine::Label;

class LocaleLabels : public testing::Test {
protected:
    // The doubled braces are fmt escapes for single ones, and the last pair takes the switcher's
    // own JSON. The label is authored with size 40 and line spacing 0.1, the values that overrides
    // are measured against.
    Label& Switched(std::string_view switcher) {
        return *stage.Build<Label>(fmt::format(
            R"({{"Label": {{"fontSize": 40, "lineSpacing": 0.1}}, "LocaleFontSwitcher": {}}})", switcher));
    }

    static std::string FontOf(const Label& label) { return label.GetFont()->AssetName(); }

    Stage stage;
    // Filled at once, after stage exists, and destroyed before it. Being optional, it lets a test
    // end the service and start it again.
    std::optional<TestLocale> locale{std::in_place};
};

TEST_F(LocaleLabels, ChineseSizesServeTheAsianLanguagesThatHaveNone) {
    Label& label = Switched(R"({"fontSizeOverrides": [
        {"locale": "ZHHANS", "fontSize": 30, "wrapping": "False", "align": "Left"},
        {"locale": "KO", "autoSize": true, "line": 0.3}]})");
    // A copy taken in English, because the switches below rewrite the label's own format.
    const engine::TextFormat authored = label.Format();

    // Japanese has no entry of its own and so takes the one for ZHHANS: size 30, left, no
    // wrapping.
    locale->SwitchTo(LOCALE::JA);
    EXPECT_EQ(FontOf(label), "Japanese");
    EXPECT_EQ(label.Format(),
              (engine::TextFormat{
                  .fontSize = 30, .alignment = engine::TextAlignment::Left, .wordWrapping = false}));

    locale->SwitchTo(LOCALE::KO);
    // An entry of its own beats the Chinese one, and what it leaves out falls back to the authored
    // value: the size is 40, not 30.
    EXPECT_EQ(label.Format(), (engine::TextFormat{.fontSize = 40, .autoSize = true, .lineSpacing = 0.3f}));

    locale->SwitchTo(LOCALE::EN);
    EXPECT_EQ(label.Format(), authored);

    label.SetFontSize(100);
    // ReInit takes the label as it now stands as the authored state. The Korean entry names no
    // size, so 100 survives the switch; without ReInit the size would go back to 40.
    label.Self().Get<LocaleFontSwitcher>()->ReInit();
    locale->SwitchTo(LOCALE::KO);
    EXPECT_EQ(label.FontSize(), 100);
}

TEST_F(LocaleLabels, AnOverrideLanguageChoosesFontAndFinishButLeavesSizes) {
    Label& label = Switched(
        R"({"fontClass": "UI2", "fontOverrides": [{"locale": "KO", "fontVersion": "SHADOW_WHITE"}]})");
    auto* switcher = label.Self().Get<LocaleFontSwitcher>();
    EXPECT_EQ(FontOf(label), "Heading");

    // Set by code and unknown to the switcher, so it shows whether a change of font also writes
    // back the authored 40.
    label.SetFontSize(77);
    switcher->SetOverrideLocale(LOCALE::KO);
    // The override outranks the current language, so the label stays Korean through a later
    // switch, down to the material chosen for KO.
    locale->SwitchTo(LOCALE::JA);
    EXPECT_EQ(FontOf(label), "Korean");
    EXPECT_EQ(label.GetTextMaterial()->AssetName(), "ShadowWhite");

    // Clearing the override takes effect at once, without a switch or a step, and removes the
    // Korean material too.
    switcher->SetOverrideLocale(std::nullopt);
    EXPECT_EQ(FontOf(label), "Japanese");
    EXPECT_EQ(label.GetTextMaterial(), nullptr);
    EXPECT_EQ(label.FontSize(), 77);
}

TEST_F(LocaleLabels, LabelsThatWakeBeforeTheServiceCatchUp) {
    // Has to come before Build, so that both components wake with no service to ask.
    locale.reset();
    Label& label = *stage.Build<Label>(
        R"({"Label": {}, "LocaleFontSwitcher": {"fontClass": "UI2"}, "StaticTMPLocale": {"id": "btn_yes"}})");
    stage.Step();

    locale.emplace();
    stage.Step();
    EXPECT_EQ(FontOf(label), "Heading");
    EXPECT_EQ(label.Text(), "Yes");
}

TEST_F(LocaleLabels, AStringTakesValuesAndHeartsButNeverReadsANameAsMarkup) {
    // The asset store hands its tables out as const. The strings are added to the loaded table
    // itself because StaticTMPLocale looks its ids up in that same object.
    auto& strings = const_cast<UIStrings&>(*stage.Assets().Get<UIStrings>("Data/Locale/UIStrings")).strings;
    strings.push_back({"loses", {.text = "{0} loses {hp}{hp}"}});
    strings.push_back({"unnumbered", {.text = "Only {1}"}});
    auto* shown = stage.Build<StaticTMPLocale>(R"({"Label": {}, "StaticTMPLocale": {}})");
    const Label& label = *shown->Self().Get<Label>();

    shown->SetId("loses", {"Nell"});
    EXPECT_EQ(label.Text(), "Nell loses <sprite=0><sprite=0>");

    // No SetId follows the switch: the component keeps its id and values and writes the text anew,
    // here with the smaller, raised heart used for Japanese.
    locale->SwitchTo(LOCALE::JA);
    const std::string heart = "<size=50%> <voffset=0.15em><sprite=0></voffset></size>";
    EXPECT_EQ(label.Text(), "Nell loses " + heart + heart);

    shown->SetId("loses", {"<b>{hp}"});
    // The value comes out letter for letter, its tag not obeyed and its {hp} not turned into a
    // heart. Of the three spaces at the end, one belongs to the string and one to each of the two
    // hearts.
    EXPECT_EQ(engine::StripMarkup(label.Text()), "<b>{hp} loses   ");

    shown->SetId("unnumbered", {"a", "b"});
    stage.ExpectError("can not find UI string absent");
    shown->SetId("absent");
    // An unknown id is logged and leaves the earlier string standing. Its {1} is unfilled although
    // two values came with it.
    EXPECT_EQ(label.Text(), "Only {1}");
}

TEST_F(LocaleLabels, TheLanguageListShowsEachLanguageInItsOwnFont) {
    auto* dropdown = stage.Build<engine::Dropdown>(R"({"Canvas": {"mode": "Overlay"}, "children": [{
        "size": [300, 80], "StaticTMPDropdownLocale": {},
        "Dropdown": {"caption": "$caption", "list": "$list",
                     "options": ["lang_english", "lang_zhhans", "lang_zhhant", "lang_ja", "lang_ko"]},
        "children": [
            {"id": "caption", "Label": {}, "LocaleFontSwitcher": {}, "DropdownLocaleLabel": {}},
            {"id": "list", "active": false, "size": [300, 400], "children": [{"size": [300, 80], "Toggle": {},
                "children": [{"Label": {}, "LocaleFontSwitcher": {}, "DropdownLocaleLabel": {}}]}]}]}]})");
    dropdown->Show();
    stage.Step();

    std::string entries;
    for (const engine::Node* entry : dropdown->Entries()) {
        const Label& label = *entry->GetInChildren<Label>();
        entries += label.Text() + "/" + FontOf(label) + " ";
    }
    // The service is in English, yet each entry has the font of the language it names. Both
    // Chinese scripts share one font.
    EXPECT_EQ(entries, "English/Body 简体中文/Chinese 中文（繁體）/Chinese 日本語/Japanese 한국어/Korean ");

    // Values count from zero, so 4 is the fifth option, Korean.
    dropdown->SetValue(4);
    EXPECT_EQ(dropdown->Caption().Text(), "한국어");
    EXPECT_EQ(dropdown->Self().Get<StaticTMPDropdownLocale>()->GetId(4), "lang_ko");

    locale->SwitchTo(LOCALE::JA);
    stage.Step();
    // The caption names a language and is not translated, so after the switch it keeps both the
    // Korean word and the Korean font.
    EXPECT_EQ(dropdown->Caption().Text(), "한국어");
    EXPECT_EQ(FontOf(dropdown->Caption()), "Korean");
}

TEST_F(LocaleLabels, EveryHeroNameFitsTheNameFieldAndItsLanguagesTypeface) {
    constexpr std::size_t NameLimit = 17;

    for (const LOCALE language : AllLocales) {
        const auto names = stage.Assets().Get<NameStrings>(
            fmt::format("Data/Locale/NameStrings_{}", engine::EnumName(language)));
        const engine::Font& font = *locale->manager.FontRegistry()->GetForLocale(language)->normalFont->font;

        for (const auto& list : {names->strings.maleNames, names->strings.femaleNames}) {
            // An empty list would pass the loop below without checking a single name.
            EXPECT_FALSE(list.empty());
            for (const std::string& name : list) {
                EXPECT_LE(engine::utf8::Length(name), NameLimit) << name;
                for (const char32_t character : engine::utf8::Decode(name)) {
                    // Asks the typeface that serves the letter a, not whichever one would serve
                    // this character, so a name that needs a second typeface fails.
                    EXPECT_TRUE(font.TypefaceFor(U'a').Face().Has(character)) << name;
                }
            }
        }
    }
}

} // namespace
} // namespace ostrel
