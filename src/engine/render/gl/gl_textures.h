#pragma once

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

    /// `finestUsed` tells whether the calls to come may sample the texture's full-size level. A picture
    /// from a file that never needs it is held from its second level, a quarter of the memory, until it does.
    void Bind(const Texture& texture, int unit, bool finestUsed = true);

    /// Must come before a frame's first Bind: a new texture may have the address of one that is gone.
    void FreeUnused();

private:
    struct Copy {
        std::weak_ptr<const Texture> source;
        unsigned name = 0;
        std::uint64_t revision = 0;
        bool finest = true;
    };

    std::unordered_map<const Texture*, Copy> copies;
};

} // namespace engine
