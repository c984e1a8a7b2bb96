#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The same JSON for a person to read: one value a line, indented, the members in their order.
std::string PrettyJson(std::string_view json);

} // namespace engine
