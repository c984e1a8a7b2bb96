/*
 * Splits, joins, trims and replaces text, and converts between text and numbers. Both number
 * parsers share one template, which trims first and reports every failure as an empty optional.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is dropped here. "+-5" keeps its plus and is
    // refused, where dropping it would let -5 through.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }

    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12abc" stops before the end, and "inf" and "nan" parse as floats but are not finite; all
    // give none.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }

    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front()) {
            text += separator;
        }
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 for ever, so it leaves the text unchanged. Inserted text
    // is not searched again.
    for (auto at = text.find(what); !what.empty() && at != text.npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }

    result.append(text);
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\r\f\v";

    const auto first = text.find_first_not_of(Blanks);
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string GroupDigits(int number) {
    constexpr int GroupSize = 3;
    const int firstDigit = number < 0 ? 1 : 0;

    std::string text = std::to_string(number);
    // Works from the right, so earlier commas do not shift later positions: 1234567 gets them at 4
    // and then 1. For -123456 the bound of 1 prevents "-,123,456".
    for (int at = static_cast<int>(text.size()) - GroupSize; at > firstDigit; at -= GroupSize) {
        text.insert(text.begin() + at, ',');
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

} // namespace engine
