#include "content/locale/gather_texts.h"
#include "content/locale/locale_font.h"
#include "content/locale/qorv_string.h"
#include "engine/core/utf8.h"
#include "engine/text/font_face.h"
#include "support/stage.h"

#include <map>
#include <regex>
#include <set>

namespace ostrel {
namespace {

/// The languages whose tables are whole: every text of theirs must be translated and up to date. A language
/// that is still being filled in is held only to what it has translated.
constexpr std::array CompleteLanguages{LOCALE::JA, LOCALE::ZHHANS, LOCALE::ZHHANT, LOCALE::KO};

struct Fault {
    std::string id;
    std::string what;

    bool operator==(const Fault&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Fault& fault) {
        return out << fault.id << ": " << fault.what;
    }
};

/// The pieces of a text that the game fills in or reads as markup, in any order.
std::multiset<std::string> Pieces(const std::string& text, const std::regex& pattern) {
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern);
         match != std::sregex_iterator(); ++match) {
        found.insert(match->str());
    }
    return found;
}

const std::regex Placeholder(R"(\{[^{}]*\})");
const std::regex Tag("<[^<>]*>");

/// The first character of the translation that none of the fonts of the language can draw.
std::optional<std::string> MissingCharacter(const std::string& translation,
                                            const LocaleFontCollection& fonts) {
    const std::string shown = std::regex_replace(std::regex_replace(translation, Tag, ""), Placeholder, "");
    for (const char32_t character : engine::utf8::Decode(shown)) {
        for (const FontClass role : {FontClass::NORMAL, FontClass::UI, FontClass::UI2}) {
            const engine::Font& font = *fonts.FontFor(role)->font;
            const char32_t drawn = font.Shown(character);
            if (!font.TypefaceFor(drawn).Face().Has(drawn)) {
                return engine::utf8::Encode({&character, 1});
            }
        }
    }
    return std::nullopt;
}

/// What is wrong with one language's table, against the texts that the assets hold now. `complete`: every
/// text must be translated.
std::vector<Fault> Check(const LocaleStringsFile& texts, const LocaleStringsFile& table,
                         const LocaleFontCollection& fonts, bool complete) {
    std::vector<Fault> faults;
    for (const LocaleStringEntry& text : texts.Entries()) {
        if (text.onlyEnglish) {
            continue;
        }

        const LocaleStringEntry* row = table.GetEntry(text.id);
        const std::string translation = row != nullptr ? row->translation.value_or("") : "";
        const bool translated = translation.find_first_not_of(" \t") != std::string::npos;
        if (complete && row == nullptr) {
            faults.push_back({text.id, "absent from the table"});
        } else if (complete && row->SanitizedReferenceText() != text.SanitizedReferenceText()) {
            faults.push_back({text.id, "the table has older English"});
        } else if (complete && row->hasUpdate) {
            faults.push_back({text.id, "marked for review"});
        } else if (complete && !translated) {
            faults.push_back({text.id, "not translated"});
        }
        if (!translated) {
            continue;
        }

        if (Pieces(translation, Placeholder) != Pieces(text.referenceText, Placeholder)) {
            faults.push_back({text.id, "other placeholders than the English"});
        }
        if (Pieces(translation, Tag) != Pieces(LocaleStringEntry::Sanitize(text.referenceText), Tag)) {
            faults.push_back({text.id, "other tags than the English"});
        }
        if (const auto missing = MissingCharacter(translation, fonts)) {
            faults.push_back({text.id, "no font has " + *missing});
        }
    }
    return faults;
}

class Translations : public testing::Test {
protected:
    const LocaleFontCollection& FontsOf(LOCALE language) const { return *fonts->GetForLocale(language); }

    engine::Stage stage;
    std::shared_ptr<const LocaleFontRegistry> fonts =
        stage.Assets().Get<LocaleFontRegistry>("Data/Locale/Fonts/LocaleFontRegistry");
};

TEST_F(Translations, FindEveryKindOfFaultInASmallTable) {
    LocaleStringsFile texts("Asset", "Field");
    LocaleStringsFile table("Asset", "Field");
    const auto add = [&](std::string id, std::string english, bool marked, std::string korean) {
        texts.AddEntry({id, "", "", english, "", false});
        table.AddEntry({id, marked, "", "", english, "", korean, false});
    };

    add("sound", "Take {0} damage<BR>then draw", false, "피해 {0}<BR>그리고 뽑기");
    add("borrowed", "Fire", false, "火 불꽃");
    add("blank", "Rest", false, " ");
    add("stale", "Strike", true, "타격");
    add("lostValue", "Heal {0}", false, "회복");
    add("renamed", "Gain {hp}", false, "획득 {HP}");
    add("lostTag", "<b>Brave</b>", false, "용감");
    add("strayTag", "Run", false, "<i>달리기</i>");
    add("lostBreak", "One\nTwo", false, "하나 둘");
    add("noGlyph", "Scarab", false, "\xF0\x93\x80\x80 풍뎅이");
    texts.AddEntry({"absent", "", "", "New text", "", false});
    texts.AddEntry({"older", "", "", "Changed text", "", false});
    table.AddEntry({"older", false, "", "", "Old text", "", "옛 글", false});
    texts.AddEntry({"english", "", "", "Only here", "", true});

    const std::vector<Fault> expected{
        {"blank", "not translated"},
        {"stale", "marked for review"},
        {"lostValue", "other placeholders than the English"},
        {"renamed", "other placeholders than the English"},
        {"lostTag", "other tags than the English"},
        {"strayTag", "other tags than the English"},
        {"lostBreak", "other tags than the English"},
        {"noGlyph", "no font has \xF0\x93\x80\x80"},
        {"absent", "absent from the table"},
        {"older", "the table has older English"},
    };
    EXPECT_EQ(Check(texts, table, FontsOf(LOCALE::KO), true), expected);

    // A table that is still being filled in may lack texts, but what it has must be sound.
    const std::vector<Fault> unfinished(expected.begin() + 2, expected.begin() + 8);
    EXPECT_EQ(Check(texts, table, FontsOf(LOCALE::KO), false), unfinished);
}

TEST_F(Translations, AreWholeInEveryCompleteLanguageAndSoundInTheOthers) {
    // A loader of its own, since the texts are gathered as their assets are read.
    engine::Loader fresh({stage.Assets().Locate("Fonts/Body.json").parent_path() / ".."});
    const LocaleStringsFile texts = GatherTexts(fresh);
    ASSERT_GT(texts.Entries().size(), 1000U);

    for (const LOCALE language : AllLocales) {
        if (language == LOCALE::EN) {
            continue;
        }

        LocaleStringsFile table("Asset", "Field");
        ASSERT_TRUE(table.Load(OSTREL_TRANSLATIONS "/{0}", "strings", language)) << LocaleCode(language);
        const bool complete = std::ranges::find(CompleteLanguages, language) != CompleteLanguages.end();
        const std::vector<Fault> faults = Check(texts, table, FontsOf(language), complete);
        EXPECT_TRUE(faults.empty()) << LocaleCode(language) << " has " << faults.size() << " faults, first "
                                    << testing::PrintToString(std::vector(
                                           faults.begin(),
                                           faults.begin() + std::min<std::size_t>(faults.size(), 20)));
    }
}

struct ShownText {
    std::string id;
    std::string text;

    /// The straight marks that have no place in it: an English word may hold an apostrophe.
    std::string_view refused;
};

/// Every text that the game shows: the English as the assets hold it, and the translations. The English
/// table is not among them, since English is shown from the assets, and its last column holds the English
/// as the tables spell it, with straight double quotes.
std::vector<ShownText> ShownTexts(engine::Loader& loader) {
    std::vector<ShownText> shown;
    const engine::Object listener;
    QorvString::OnRead().Add(&listener, [&shown](const QorvString& text, const engine::DataReader&) {
        shown.push_back({text.id, text.text, "\""});
    });
    GatherTexts(loader);

    for (const LOCALE language : AllLocales) {
        LocaleStringsFile table("Asset", "Field");
        if (language == LOCALE::EN || !table.Load(OSTREL_TRANSLATIONS "/{0}", "strings", language)) {
            continue;
        }
        for (const LocaleStringEntry& row : table.Entries()) {
            shown.push_back({row.id + " in " + LocaleCode(language), row.translation.value_or(""), "\"'"});
        }
    }
    return shown;
}

TEST_F(Translations, QuoteWithTheMarksOfTheirLanguage) {
    engine::Loader fresh({stage.Assets().Locate("Fonts/Body.json").parent_path() / ".."});

    std::vector<std::string> straight;
    for (const ShownText& shown : ShownTexts(fresh)) {
        // Markup names its values in straight quotes, which are never shown.
        if (std::regex_replace(shown.text, Tag, "").find_first_of(shown.refused) != std::string::npos) {
            straight.push_back(shown.id);
        }
    }
    EXPECT_EQ(straight, std::vector<std::string>{});
}

} // namespace
} // namespace ostrel
