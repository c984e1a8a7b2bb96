#pragma once

#include "content/locale/locale.h"

#include <optional>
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

/// The language that a view last wrote its texts in. A view that stops listening for a change of language
/// while it is switched off asks, when it is switched on again, whether it has missed one; `LocalisedTexts`
/// does that for a view that writes them all with one function.
class WrittenLanguage {
public:
    void Mark() { written = CurrentLocale(); }

    /// Only once something has been written, and in another language.
    bool IsStale() const { return written.has_value() && *written != CurrentLocale(); }

private:
    std::optional<LOCALE> written;
};

} // namespace ostrel
