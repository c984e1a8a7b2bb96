#pragma once

#include "battle/damage_type.h"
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

} // namespace ostrel
