#pragma once

#include "engine/core/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Texture;

/// Values for a shader's uniforms, by name. One that the shader does not declare is ignored.
class ShaderValues {
public:
    using Value = std::variant<float, Color, std::shared_ptr<const Texture>>;

    struct Entry {
        std::string name;
        Value value;

        bool operator==(const Entry&) const = default;
    };

    void Set(std::string_view name, Value value);

    /// Null when the value was never set.
    const Value* Find(std::string_view name) const;

    /// Zero when the value was never set.
    float Float(std::string_view name) const;

    const std::vector<Entry>& Entries() const { return entries; }
    void Clear() { entries.clear(); }

    bool operator==(const ShaderValues&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace engine
