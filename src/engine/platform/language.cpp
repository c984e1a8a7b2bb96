/*
 * Maps a pair of codes to a language by exact, case-sensitive comparison; only Chinese looks at
 * the second code.
 */
#include "engine/platform/language.h"

namespace engine {

Language LanguageFromCodes(std::string_view language, std::string_view region) {
    if (language == "zh") {
        // An empty region gives simplified. "Hant" need only come first, so "Hant-HK" is
        // traditional too.
        const bool traditional =
            region == "TW" || region == "HK" || region == "MO" || region.starts_with("Hant");
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    if (language == "ja") {
        return Language::Japanese;
    }
    if (language == "ko") {
        return Language::Korean;
    }
    return language == "en" ? Language::English : Language::Other;
}

} // namespace engine
