/*
 * Keeps named values in a list searched from the front. Set replaces a value in place, so a name
 * has one entry and keeps its position, which counts when two sets are compared.
 */
#include "engine/render/shader_values.h"

#include <algorithm>

namespace engine {

void ShaderValues::Set(std::string_view name, Value value) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) {
        entries.push_back({std::string(name), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

const ShaderValues::Value* ShaderValues::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &found->value;
}

float ShaderValues::Float(std::string_view name) const {
    // get_if gives null for a null pointer as well as for another kind of value, so a colour or a
    // texture also reads as zero.
    const float* number = std::get_if<float>(Find(name));
    return number ? *number : 0.0f;
}

} // namespace engine
