#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

/// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// With a comma between the thousands: "1,234,567".
std::string GroupDigits(int number);

/// None unless the whole text, blanks around it aside, is one number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

} // namespace engine
