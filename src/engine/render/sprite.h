#pragma once

#include "engine/core/math.h"
#include "engine/core/record.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Loader;
class Texture;

template <class T>
class Schema;

/// A named picture on an atlas page. Lengths are art pixels from its bottom left, whatever size it was baked
/// at.
struct Sprite : Record {
    static void Describe(Schema<Sprite>& schema);

    /// Finds a sprite by atlas and name ("UI/Kit/panel") or by a file of its own ("Sprites/Maps/grid0").
    static std::shared_ptr<const Sprite> Resolve(Loader& loader, std::string_view path);

    /// A sprite that shows a whole texture, one art pixel to the texel.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<const Texture> texture);

    const std::string& Name() const { return name; }
    bool HasBorder() const { return border != Vec4(0.0f); }

    std::string name;
    std::shared_ptr<const Texture> texture;

    /// Where the bottom left (`min`) and the top right (`max`) of `trim` lie on the texture, as in a Quad.
    Rect uv;
    Vec2 size{};

    /// The part of `size` that is not blank, and the only one kept on the page.
    Rect trim;
    Vec2 pivot{0.5f, 0.5f};

    /// The left, bottom, right and top margins that do not stretch.
    Vec4 border{};
    float pixelsPerUnit = 600.0f;

    /// For a sprite with a file of its own: the atlas entry that it stands for, which keeps that atlas
    /// loaded.
    std::shared_ptr<const Sprite> original;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace engine
