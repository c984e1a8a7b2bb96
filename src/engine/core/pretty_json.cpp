/*
 * Parses the text into an order-keeping document and dumps it with four-space indents.
 */
#include "engine/core/pretty_json.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string PrettyJson(std::string_view json) {
    constexpr int Indent = 4;
    return nlohmann::ordered_json::parse(json).dump(Indent);
}

} // namespace engine
