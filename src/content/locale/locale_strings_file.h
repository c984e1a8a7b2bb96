#pragma once

#include "content/locale/locale.h"
#include "content/locale/locale_string_entry.h"

#include <unordered_map>
#include <vector>

namespace ostrel {

/// The tab-separated tables in which texts go to translators and come back. For a path prefix p they are the
/// reference table p.tsv and one table for each language, as p_ja.tsv. Only the authoring tools use them.
/// Writing throws an Error when it fails.
class LocaleStringsFile {
public:
    LocaleStringsFile(std::string firstContextTitle, std::string secondContextTitle);

    const std::vector<LocaleStringEntry>& Entries() const { return entries; }
    void AddEntry(LocaleStringEntry entry);

    /// The last row added under the id, or null.
    const LocaleStringEntry* GetEntry(const std::string& id) const;

    /// Adds the file's rows. False when it cannot be opened; a malformed line throws an Error.
    bool LoadFrom(const std::string& filePath);

    /// `pathPrefix` holds "{0}" where the file's name goes.
    bool Load(const std::string& pathPrefix, const std::string& filename, LOCALE locale);

    /// Writes the reference table, and updates the languages' tables or writes them anew.
    void WriteFiles(const std::string& pathPrefix, bool update);

    /// Keeps the comments that translators wrote into the file.
    void WriteReferenceFile(const std::string& filePath);

    void WriteTranslationFile(const std::string& filePath, bool isEnglish) const;
    void WriteFile(const std::string& pathPrefix, LOCALE locale) const;
    void WriteAllTranslationFiles(const std::string& pathPrefix) const;

    /// Keeps the file's translations, and marks the rows whose English is new or changed.
    void UpdateTranslationFile(const std::string& filePath, bool isEnglish);
    void UpdateAllTranslationFiles(const std::string& pathPrefix);

private:
    LocaleStringsFile ReadExisting(const std::string& filePath) const;

    std::string context1Title;
    std::string context2Title;
    std::vector<LocaleStringEntry> entries;
    std::unordered_map<std::string, std::size_t> entriesMap;
};

} // namespace ostrel
