#pragma once

#include "battle/damage_type.h"
#include "battle/parsed_card_display.h"
#include "content/locale/texts.h"

#include <initializer_list>
#include <string>

namespace ostrel {

/// A placeholder such as "{DAMAGE}", and what stands in for it.
struct Blank {
    Blank(std::string_view token, std::string value) : token(token), value(std::move(value)) {}
    Blank(std::string_view token, int value) : Blank(token, std::to_string(value)) {}

    std::string_view token;
    std::string value;
};

/// The interface string with its placeholders filled in.
std::string FilledText(std::string_view id, std::initializer_list<Blank> blanks);

/// The pieces between the separators, without the empty ones.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator);

std::string DamageTypeName(DamageType type);

/// Where a face's sentence puts its icons.
inline constexpr std::string_view IconsToken = "{ICONS}";

/// The rows of a sentence on a card's face, in the order in which the language says it: a row for each line
/// between "<BR>", with `object` where `token` stands. Icons share their line with the words around them; a
/// badge, a name or icons that overlap are a row of their own between them. Words take the height
/// `wordsHeight`. An object whose token the sentence lacks follows it.
std::vector<ParsedCardDisplay> SentenceRows(std::string_view sentence, std::string_view token,
                                            const ParsedCardDisplay& object, float wordsHeight = 0.0f);

} // namespace ostrel
