#pragma once

#include "content/locale/locale.h"

#include <string_view>
#include <vector>

// What most code wants of the language service. All of it is safe to call before the service exists.
namespace ostrel {

/// English until the settings have been read.
LOCALE CurrentLocale();

/// The interface string in the current language; empty, with an error logged, when there is none.
std::string UIText(std::string_view id);
std::string UIText(std::string_view id, const std::vector<std::string>& values);

/// Puts the values in for "{0}", "{1}" and so on. All other braces stay, and a value is never searched. Pass
/// what a player typed through `engine::EscapeMarkup`.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& values);

/// Turns every "{hp}" into the markup of a heart.
std::string WithHearts(std::string_view text);

} // namespace ostrel
