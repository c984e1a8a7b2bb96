/*
 * Gathers the texts of the baked assets into tables on disk, then loads the table of each locale
 * but English and prints its progress. Writing comes first, because the reports count what they
 * load from that same folder.
 */
#include "content/locale/gather_texts.h"
#include "content/locale/translation_catalog.h"
#include "engine/engine.h"
#include "engine/platform/headless_host.h"

namespace {

using namespace ostrel;

void ReportProgress(const std::string& folder, LOCALE locale) {
    LocaleStringsFile table("Asset", "Field");
    // Plain concatenation leaves the braces as they are, so Load receives the pattern itself.
    table.Load(folder + "/{0}", "strings", locale);

    TranslationCatalog catalog;
    catalog.LoadFromImport(table);

    int translated = 0;
    int toReview = 0;
    for (const LocaleStringEntry& row : table.Entries()) {
        if (catalog.Find(row.id) != nullptr) {
            ++translated;
            // Counted only within translated rows: of 10 rows, 7 in the catalog and 2 of those
            // with an update print "7 of 10" and 2, whatever the other 3 carry.
            toReview += row.hasUpdate ? 1 : 0;
        }
    }
    fmt::print("{}: {} of {} texts translated, {} of them marked for review\n", LocaleCode(locale),
               translated, table.Entries().size(), toReview);
}

} // namespace

/// Brings the translation tables in line with the texts of the baked assets.
int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: ostrel-strings <baked data folder> <folder of the tables>\n");
        return 2;
    }

    try {
        const std::string folder = argv[2];

        // Templates hold texts too, and only a running engine can read those.
        engine::HeadlessHost host;
        host.assetFolders = {argv[1]};
        const engine::Engine engine(host);
        GatherTexts(engine.Assets()).WriteFiles(folder + "/strings", true);

        for (const LOCALE locale : AllLocales) {
            if (locale != LOCALE::EN) {
                ReportProgress(folder, locale);
            }
        }
    } catch (const engine::Error& error) {
        // Nothing here undoes tables already written when a later report throws.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
