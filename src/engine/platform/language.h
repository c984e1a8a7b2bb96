#pragma once

#include <string_view>

namespace engine {

enum class Language { English, ChineseSimplified, ChineseTraditional, Japanese, Korean, Other };

/// From a language code and a country or script code, such as "zh" and "TW". The second may be empty.
Language LanguageFromCodes(std::string_view language, std::string_view region);

} // namespace engine
