/*
 * Turns a language into its lower-case code, and a language id into its row in a fixed table.
 */
#include "content/locale/locale.h"

#include "engine/core/enum_names.h"
#include "engine/core/utf8.h"

#include <algorithm>

namespace ostrel {

std::string LocaleCode(LOCALE locale) {
    return engine::utf8::ToLower(engine::EnumName(locale));
}

const LanguageName* FindLanguage(std::string_view id) {
    // Static, so the pointer handed out stays valid. More rows than AllLocales has languages would
    // not compile.
    static constexpr std::array<LanguageName, AllLocales.size()> Names{{
        {LOCALE::EN, "lang_english", "English"},
        {LOCALE::ZHHANS, "lang_zhhans", "简体中文"},
        {LOCALE::ZHHANT, "lang_zhhant", "中文（繁體）"},
        {LOCALE::JA, "lang_ja", "日本語"},
        {LOCALE::KO, "lang_ko", "한국어"},
    }};

    const auto found = std::ranges::find(Names, id, &LanguageName::id);
    return found != Names.end() ? &*found : nullptr;
}

} // namespace ostrel
