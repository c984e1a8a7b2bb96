#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Texture;

/// The graphics card's copies of textures: made on first use, kept up to date, and freed once the texture is
/// gone.
class GlTextures {
public:
    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// `shareShown` tells at what share of its full size, down to a half, the calls to come need the texture:
    /// a picture from a file is held no larger than that, until it is shown larger. At 1280x720 most pages
    /// are shown at about half to two thirds of their size, and held at a quarter to a half of the memory.
    void Bind(const Texture& texture, int unit, float shareShown = 1.0f);

    /// Must come before a frame's first Bind: a new texture may have the address of one that is gone.
    void FreeUnused();

    /// What the copies of the textures still alive take, with their smaller levels.
    size_t BytesHeld() const;

private:
    struct Copy {
        std::weak_ptr<const Texture> source;
        unsigned name = 0;
        std::uint64_t revision = 0;
        float share = 1.0f;
    };

    std::unordered_map<const Texture*, Copy> copies;
};

} // namespace engine
