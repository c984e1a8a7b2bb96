/*
 * Checks the tab-separated files that carry texts to translators and back: how a row is written
 * and parsed, how an update merges new texts with old translations, and how a finished table
 * enters a catalogue. Files share one prefix, with .tsv for the reference and an ending such as
 * _ja.tsv for each language.
 */
#include "content/locale/locale_strings_file.h"
#include "content/locale/translation_catalog.h"
#include "engine/platform/files.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace ostrel {
namespace {

const std::string Header = "ID\tUPDATED\tWHERE\tWHO\tREFERENCE TEXT\tCOMMENT\tTRANSLATION\n";

class TranslationTables : public testing::Test {
protected:
    void Write(const std::string& ending, const std::string& rows) {
        std::ofstream(prefix + ending) << Header << rows;
    }

    // A file that is not there reads as an empty string, so a comparison fails but nothing is
    // thrown.
    std::string Read(const std::string& ending) {
        std::ostringstream text;
        text << std::ifstream(prefix + ending).rdbuf();
        return text.str();
    }

    engine::TemporaryFolder folder;
    // Built from folder, which therefore has to be declared first.
    std::string prefix = folder.Path() / "texts";
    LocaleStringsFile table{"Where", "Who"};
};

TEST_F(TranslationTables, KeepEveryRowOnOneLineOfSevenFields) {
    const LocaleStringEntry row("it's", true, "a\tb", "", "“One”\r\nit's\ttwo", "c\nd", "e\r\nf'", false);

    // A tab inside a field would start a new column and a line break a new row, so they become a
    // space and <BR>; \r\n gives one <BR>, not two. Curly double quotes turn straight, and the
    // apostrophe in it's turns curly.
    EXPECT_EQ(row.ToOutputString(), "it’s\tX\ta b\t\t\"One\"<BR>it’s two\tc<BR>d\te<BR>f'");
}

TEST_F(TranslationTables, ReadShortRowsAndRefuseOnesWithoutATab) {
    EXPECT_FALSE(table.LoadFrom(prefix + "_ja.tsv"));

    // Blank lines are skipped, missing fields are filled with empty ones and an eighth field is
    // dropped. Only a capital X marks a row as updated.
    Write("_ja.tsv", "a\tX\r\n\r\n\nb\tx\t1\t2\t3\t4\t5\t6\na\t\tagain\n");
    EXPECT_TRUE(table.Load(folder.Path() / "{0}", "texts", LOCALE::JA));
    ASSERT_EQ(table.Entries().size(), 3U);
    EXPECT_EQ(table.Entries()[0].ToOutputString(), "a\tX\t\t\t\t\t");
    EXPECT_EQ(table.Entries()[1].ToOutputString(), "b\t\t1\t2\t3\t4\t5");
    // Both rows named a are kept in the list, but the lookup returns the later one.
    EXPECT_EQ(table.GetEntry("a")->context1, "again");

    Write("_ko.tsv", "no tab\n");
    EXPECT_THROW(table.LoadFrom(prefix + "_ko.tsv"), engine::Error);
}

TEST_F(TranslationTables, AnUpdateKeepsTheTranslatorsWorkAndMarksWhatChanged) {
    Write(".tsv", "same\t\t\t\tSame old\tasked\t\n");
    Write("_ja.tsv", "same\t\t\t\tSame old\t\t同じ\nedited\t\t\t\tBefore\t\t前\nmarked\tX\t\t\tMarked\t\t印\n"
                     "gone\t\t\t\tGone\t\t無\n");
    // The tab becomes a space before the texts are compared, so this row equals the old Same old
    // and is not marked.
    table.AddEntry({"same", "", "", "Same\told", "", false});
    table.AddEntry({"edited", "", "", "After", "", false});
    table.AddEntry({"marked", "", "", "Marked", "", false});
    table.AddEntry({"new", "", "", "New", "", false});
    table.AddEntry({"english", "", "", "Only", "", true});

    table.WriteFiles(prefix, true);

    // The comment asked comes from the old reference file. A changed text gets an X and keeps its
    // translation, an earlier X stays, and gone is dropped because no entry names it any more. The
    // row for english is left out of the Japanese file.
    EXPECT_EQ(Read("_ja.tsv"), Header + "same\t\t\t\tSame old\tasked\t同じ\nedited\tX\t\t\tAfter\t\t前\n"
                                        "marked\tX\t\t\tMarked\t\t印\nnew\tX\t\t\tNew\t\t\n");
    EXPECT_TRUE(Read("_ko.tsv").ends_with("marked\tX\t\t\tMarked\t\t\nnew\tX\t\t\tNew\t\t\n"));
    // An entry for English only is written with its reference text as the translation.
    EXPECT_TRUE(Read("_en.tsv").ends_with("english\tX\t\t\tOnly\t\tOnly\n"));
    EXPECT_TRUE(Read(".tsv").ends_with("english\t\t\t\tOnly\t\t\n"));
    EXPECT_THROW(table.WriteFiles(prefix + "/absent/texts", false), engine::Error);
}

TEST_F(TranslationTables, AnImportReplacesAddsAndKeeps) {
    TranslationCatalog catalog;
    catalog.translations = {{"a", "old"}, {"b", "kept"}};
    table.AddEntry(LocaleStringEntry::Parse("a\t\t\t\t\t\tnew"));
    table.AddEntry(LocaleStringEntry::Parse("c\t\t\t\t\t\tadded"));

    catalog.LoadFromImport(table);

    // a is overwritten, c is new, and b, which the table does not mention, stays.
    EXPECT_EQ(catalog.translations,
              (decltype(catalog.translations){{"a", "new"}, {"b", "kept"}, {"c", "added"}}));
}

} // namespace
} // namespace ostrel
