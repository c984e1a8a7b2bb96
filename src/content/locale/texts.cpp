/*
 * Gives callers the current language and its interface strings without their having to check that
 * LocaleManager exists, falling back to English and to empty text. It also fills placeholders and
 * hearts into a pattern.
 */
#include "content/locale/texts.h"

#include "content/locale/locale_manager.h"
#include "engine/core/strings.h"

namespace ostrel {

LOCALE CurrentLocale() {
    const LocaleManager* locale = LocaleManager::Instance();
    return locale != nullptr ? locale->CurrentLocale() : LOCALE::EN;
}

std::string UIText(std::string_view id) {
    const LocaleManager* locale = LocaleManager::Instance();
    return locale != nullptr ? locale->GetUIString(id).value_or("") : std::string();
}

std::string UIText(std::string_view id, const std::vector<std::string>& values) {
    return FormatText(UIText(id), values);
}

std::string FormatText(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    while (!pattern.empty()) {
        // For "{12} left", end is 3, the number is 12 and four characters are consumed. "{}" fails
        // because end is 1, and an unclosed "{1" because end is npos.
        const std::size_t end = pattern.starts_with('{') ? pattern.find_first_not_of("0123456789", 1) : 0;
        const bool isPlaceholder = end > 1 && end < pattern.size() && pattern[end] == '}';
        const int index = isPlaceholder ? engine::ParseInt(pattern.substr(1, end - 1)).value_or(-1) : -1;

        if (index >= 0 && index < std::ssize(values)) {
            text += values[index];
            pattern.remove_prefix(end + 1);
        } else {
            // Only one character is copied, so with a single value "a" the pattern "{0}{1}"
            // becomes "a{1}".
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::string WithHearts(std::string_view text) {
    constexpr std::string_view Heart = "<sprite=0>";
    constexpr std::string_view AsianHeart = "<size=50%> <voffset=0.15em><sprite=0></voffset></size>";

    return engine::ReplaceAll(text, "{hp}", IsAsian(CurrentLocale()) ? AsianHeart : Heart);
}

} // namespace ostrel
