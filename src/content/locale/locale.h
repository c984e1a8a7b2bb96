#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ostrel {

/// The numbers are stored in the settings and in every saved hero.
enum class LOCALE { EN, ZHHANS, ZHHANT, JA, KO };

inline constexpr std::array AllLocales{LOCALE::EN, LOCALE::ZHHANS, LOCALE::ZHHANT, LOCALE::JA, LOCALE::KO};

constexpr bool IsAsian(LOCALE locale) {
    return locale >= LOCALE::ZHHANS && locale <= LOCALE::KO;
}

/// The language as the names of catalogues and translation tables have it: "zhhans".
std::string LocaleCode(LOCALE locale);

/// A language as the list in the options has it.
struct LanguageName {
    LOCALE locale;
    std::string_view id;
    std::string_view ownName;
};

/// Null unless `id` is one such as "lang_ja".
const LanguageName* FindLanguage(std::string_view id);

} // namespace ostrel
