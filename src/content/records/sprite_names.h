#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

/// "Wooden Stool" is drawn by the sprite "Woodenstool". A non-empty `spriteOverride` is taken as it stands.
std::string SpriteBaseName(std::string_view englishName, std::string_view spriteOverride = {});

// None for an empty base.
std::optional<std::string> ColourSpriteName(const std::string& base);
std::optional<std::string> WhiteSpriteName(const std::string& base);

} // namespace ostrel
