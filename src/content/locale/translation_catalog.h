#pragma once

#include "content/locale/locale.h"
#include "engine/core/schema.h"

namespace ostrel {

class LocaleStringsFile;

/// The texts of one language by their ids. The bake makes it from that language's translation table.
struct TranslationCatalog : engine::Record {
    static void Describe(engine::Schema<TranslationCatalog>& schema);

    /// Takes over the table's translations, and keeps those that the table lacks.
    void LoadFromImport(const LocaleStringsFile& file);
    void Clear() { translations.clear(); }

    /// Null when the text is absent or blank.
    const std::string* Find(std::string_view id) const;

    LOCALE locale = LOCALE::EN;
    std::map<std::string, std::string, std::less<>> translations;
};

} // namespace ostrel
