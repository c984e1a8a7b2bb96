/*
 * Derives sprite names from English names, so most records need no sprite field.
 */
#include "content/records/sprite_names.h"

#include "engine/core/strings.h"
#include "engine/core/utf8.h"

namespace ostrel {

namespace utf8 = engine::utf8;

std::string SpriteBaseName(std::string_view englishName, std::string_view spriteOverride) {
    if (!spriteOverride.empty()) {
        return std::string(spriteOverride);
    }

    // Only spaces are dropped, and later capitals are lost: "Ice MONK" becomes "Icemonk". Cutting
    // by UTF-8 character keeps an accented first letter whole.
    const std::string word = utf8::ToLower(engine::ReplaceAll(englishName, " ", ""));
    return utf8::ToUpper(utf8::Substring(word, 0, 1)) + utf8::Substring(word, 1);
}

std::optional<std::string> ColourSpriteName(const std::string& base) {
    return base.empty() ? std::nullopt : std::optional(base + "_large_colour");
}

std::optional<std::string> WhiteSpriteName(const std::string& base) {
    return base.empty() ? std::nullopt : std::optional(base + "_large_white");
}

} // namespace ostrel
