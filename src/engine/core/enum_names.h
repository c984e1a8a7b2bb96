#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The names of an enumeration's values from -1 to 198, taken from the compiler so that no list repeats them.
class EnumTable {
public:
    static constexpr int First = -1;
    static constexpr int Capacity = 200;

    /// `signature` is how the compiler prints a function with every candidate as a template argument.
    explicit EnumTable(std::string_view signature);

    /// Empty for a value without a name.
    std::string_view Name(int value) const;
    std::optional<int> Value(std::string_view name) const;
    const std::vector<int>& Values() const { return values; }

private:
    std::vector<std::string_view> names;
    std::vector<int> values;
};

namespace detail {

template <auto... Values>
const char* EnumSignature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* EnumSignatureOf(std::integer_sequence<int, Offsets...>) {
    return EnumSignature<static_cast<E>(EnumTable::First + Offsets)...>();
}

} // namespace detail

template <class E>
const EnumTable& EnumTableOf() {
    static_assert(std::is_enum_v<E> && !std::is_convertible_v<E, int>, "names need an enum class");
    static_assert(std::is_signed_v<std::underlying_type_t<E>>, "names need a signed underlying type");

    static const EnumTable table(
        detail::EnumSignatureOf<E>(std::make_integer_sequence<int, EnumTable::Capacity>()));
    return table;
}

template <class E>
std::string_view EnumName(E value) {
    return EnumTableOf<E>().Name(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf<E>().Value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every named value, from the lowest up.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const int value : EnumTableOf<E>().Values()) {
        values.push_back(static_cast<E>(value));
    }
    return values;
}

} // namespace engine
