/*
 * Reads and writes tab-separated translation tables, and merges the current English texts with the
 * tables already on disk. Rows keep their order in entries, while entriesMap gives the index for
 * an id. A merge reads the old file into a second object, copies what is to be kept into this
 * object's rows, then writes over the file. Update marks and translations in the rows are
 * therefore working state, replaced for each language in turn.
 */
#include "content/locale/locale_strings_file.h"

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"

#include <fstream>

namespace ostrel {

namespace {

constexpr std::string_view Extension = "tsv";

std::string LanguageTable(const std::string& prefix, LOCALE locale) {
    return fmt::format("{}_{}.{}", prefix, LocaleCode(locale), Extension);
}

} // namespace

LocaleStringsFile::LocaleStringsFile(std::string firstContextTitle, std::string secondContextTitle)
    : context1Title(std::move(firstContextTitle)), context2Title(std::move(secondContextTitle)) {}

void LocaleStringsFile::AddEntry(LocaleStringEntry entry) {
    // The index is taken before the row is added, and the id is read before the row is moved from.
    // A repeated id leaves both rows in entries, with the map pointing to the later one.
    entriesMap[entry.id] = entries.size();
    entries.push_back(std::move(entry));
}

const LocaleStringEntry* LocaleStringsFile::GetEntry(const std::string& id) const {
    const auto found = entriesMap.find(id);
    return found != entriesMap.end() ? &entries[found->second] : nullptr;
}

bool LocaleStringsFile::LoadFrom(const std::string& filePath) {
    std::ifstream file(filePath);
    if (!file) {
        return false;
    }

    std::string header;
    std::getline(file, header);

    for (std::string line; std::getline(file, line);) {
        // A file with CRLF endings would otherwise leave a "\r" on the last field, and its blank
        // lines would reach Parse and throw.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (!line.empty()) {
            AddEntry(LocaleStringEntry::Parse(line));
        }
    }
    return true;
}

bool LocaleStringsFile::Load(const std::string& pathPrefix, const std::string& filename, LOCALE locale) {
    return LoadFrom(engine::ReplaceAll(pathPrefix, "{0}", LanguageTable(filename, locale)));
}

LocaleStringsFile LocaleStringsFile::ReadExisting(const std::string& filePath) const {
    LocaleStringsFile existing(context1Title, context2Title);
    // The result is ignored on purpose of the merge: a file that does not exist yet gives a table
    // without rows, in which lookups find nothing.
    existing.LoadFrom(filePath);
    return existing;
}

void LocaleStringsFile::WriteFiles(const std::string& pathPrefix, bool update) {
    // The reference table goes first because it brings the old comments into entries, and the
    // language tables written next carry them too.
    WriteReferenceFile(fmt::format("{}.{}", pathPrefix, Extension));
    if (update) {
        UpdateAllTranslationFiles(pathPrefix);
    } else {
        WriteAllTranslationFiles(pathPrefix);
    }
}

void LocaleStringsFile::WriteReferenceFile(const std::string& filePath) {
    const LocaleStringsFile existing = ReadExisting(filePath);
    for (LocaleStringEntry& entry : entries) {
        if (const LocaleStringEntry* old = existing.GetEntry(entry.id)) {
            entry.comment = old->comment;
        }
    }

    WriteTranslationFile(filePath, true);
}

void LocaleStringsFile::WriteTranslationFile(const std::string& filePath, bool isEnglish) const {
    std::ofstream file(filePath);
    file << fmt::format("ID\tUPDATED\t{}\t{}\tREFERENCE TEXT\tCOMMENT\tTRANSLATION\n",
                        engine::utf8::ToUpper(context1Title), engine::utf8::ToUpper(context2Title));

    for (const LocaleStringEntry& entry : entries) {
        if (isEnglish || !entry.onlyEnglish) {
            file << entry.ToOutputString() << '\n';
        }
    }

    // Closing flushes the buffer, so the check below catches a late write error as well as a file
    // that never opened.
    file.close();
    if (!file) {
        throw engine::Error("could not write {}", filePath);
    }
}

void LocaleStringsFile::WriteFile(const std::string& pathPrefix, LOCALE locale) const {
    WriteTranslationFile(LanguageTable(pathPrefix, locale), locale == LOCALE::EN);
}

void LocaleStringsFile::WriteAllTranslationFiles(const std::string& pathPrefix) const {
    for (const LOCALE locale : AllLocales) {
        WriteFile(pathPrefix, locale);
    }
}

// Rows whose id is no longer in entries are not written back, and their translations go with them.
// If "Burn" has become "Burn all", the row is marked and keeps its old translation; the mark then
// survives later updates until it is removed in the file.
void LocaleStringsFile::UpdateTranslationFile(const std::string& filePath, bool isEnglish) {
    const LocaleStringsFile existing = ReadExisting(filePath);
    for (LocaleStringEntry& entry : entries) {
        const LocaleStringEntry* old = existing.GetEntry(entry.id);

        // Compared as they are written, or a text that holds a tab would count as changed every time.
        entry.hasUpdate =
            !old || old->hasUpdate ||
            old->SanitizedReferenceText() != engine::ReplaceAll(entry.SanitizedReferenceText(), "\t", " ");
        entry.translation = old ? old->translation : std::nullopt;
        if (isEnglish) {
            entry.translation = entry.referenceText;
        }
    }

    WriteTranslationFile(filePath, isEnglish);
}

void LocaleStringsFile::UpdateAllTranslationFiles(const std::string& pathPrefix) {
    for (const LOCALE locale : AllLocales) {
        UpdateTranslationFile(LanguageTable(pathPrefix, locale), locale == LOCALE::EN);
    }
}

} // namespace ostrel
