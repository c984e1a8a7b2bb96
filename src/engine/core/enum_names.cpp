/*
 * Cuts the printed signature of a function template, which lists every candidate value as an
 * argument, into one name per value, and answers lookups in both directions. The names are views
 * into that signature, so its text must outlive the table.
 */
#include "engine/core/enum_names.h"

#include <cctype>

namespace engine {

namespace {

bool IsWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

/// A named value is printed as "Scope::Name" and any other as "(Scope)7".
std::string_view NameIn(std::string_view argument) {
    // Drops what follows the last argument, such as a closing bracket. The text must contain a
    // word character, or the loop runs past its start.
    while (!IsWordCharacter(argument.back())) {
        argument.remove_suffix(1);
    }

    auto start = argument.size();
    while (start > 0 && IsWordCharacter(argument[start - 1])) {
        --start;
    }

    // No identifier starts with a digit. "(Scope)-1" leaves "1" and counts as unnamed, while
    // "Scope::Name" leaves "Name".
    const bool isNumber = std::isdigit(static_cast<unsigned char>(argument[start])) != 0;
    return isNumber ? std::string_view() : argument.substr(start);
}

} // namespace

EnumTable::EnumTable(std::string_view signature) {
    for (int value = First; value < First + Capacity; ++value) {
        const auto end = signature.find(',');
        names.push_back(NameIn(signature.substr(0, end)));
        // After the last argument find returns npos, and npos + 1 wraps round to 0, so nothing is
        // removed.
        signature.remove_prefix(end + 1);

        if (!names.back().empty()) {
            values.push_back(value);
        }
    }
}

std::string_view EnumTable::Name(int value) const {
    return value >= First && value < First + Capacity ? names[value - First] : std::string_view();
}

std::optional<int> EnumTable::Value(std::string_view name) const {
    // Only named values are searched, so an empty name finds nothing.
    for (const int value : values) {
        if (Name(value) == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace engine
