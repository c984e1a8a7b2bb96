/*
 * Holds one language's texts by id, filled from an imported table and read through Find. An entry
 * without a translation is stored as an empty text, which Find then treats as absent.
 */
#include "content/locale/translation_catalog.h"

#include "content/locale/locale_strings_file.h"
#include "engine/core/utf8.h"

namespace ostrel {

static const engine::Registration<TranslationCatalog> registration;

void TranslationCatalog::Describe(engine::Schema<TranslationCatalog>& schema) {
    schema.Required("locale", &TranslationCatalog::locale);
    schema.Field("translations", &TranslationCatalog::translations);
}

void TranslationCatalog::LoadFromImport(const LocaleStringsFile& file) {
    for (const LocaleStringEntry& entry : file.Entries()) {
        // An imported entry replaces the stored text even when it has no translation, and the last
        // of several entries with one id wins.
        translations[entry.id] = entry.translation.value_or("");
    }
}

const std::string* TranslationCatalog::Find(std::string_view id) const {
    const auto found = translations.find(id);
    return found == translations.end() || engine::utf8::IsBlank(found->second) ? nullptr : &found->second;
}

} // namespace ostrel
