#pragma once

#include <array>
#include <string>

namespace ostrel {

/// The numbers are stored in the settings and in every saved hero.
enum class LOCALE { EN, ZHHANS, ZHHANT, JA, KO };

inline constexpr std::array AllLocales{LOCALE::EN, LOCALE::ZHHANS, LOCALE::ZHHANT, LOCALE::JA, LOCALE::KO};

constexpr bool IsAsian(LOCALE locale) {
    return locale >= LOCALE::ZHHANS && locale <= LOCALE::KO;
}

/// The language as the names of catalogues and translation tables have it: "zhhans".
std::string LocaleCode(LOCALE locale);

} // namespace ostrel
