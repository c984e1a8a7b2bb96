/*
 * Reads a material from data: a shader and a set of named values, where the form of each member
 * decides what kind of value it becomes.
 */
#include "engine/render/material.h"

#include "engine/render/shader.h"
#include "engine/render/sprite.h"

namespace engine {

/// Each value is a number, a colour, or a sprite that stands for its texture.
template <>
struct Codec<ShaderValues> {
    static void Read(ShaderValues& values, const DataReader& reader) {
        for (const DataReader& member : reader.Members()) {
            if (member.IsNumber()) {
                values.Set(member.Key(), member.Float());
            } else if (member.IsString() && !member.String().starts_with('#')) {
                values.Set(member.Key(), member.As<SpritePtr>()->texture);
            } else {
                // Strings that start with '#' end up here, and so does whatever is neither a
                // number nor a string.
                values.Set(member.Key(), member.As<Color>());
            }
        }
    }
};

void Material::Describe(Schema<Material>& schema) {
    schema.Field("shader", &Material::shader);
    schema.Field("values", &Material::values);
}

static const Registration<Material, Shader> registration;

} // namespace engine
