#pragma once

#include "engine/text/font_face.h"

#include <unordered_map>

namespace engine {

class Texture;

/// The pictures of one face's glyphs, each made when it is first drawn. They are distance fields, so one
/// picture stays crisp at every size.
class GlyphCache {
public:
    struct Picture {
        /// Null for a glyph without ink.
        const Texture* texture = nullptr;

        /// In ems, from the glyph's origin.
        Rect bounds;
        Rect uv;
    };

    GlyphCache(FontFace& fontFace, int resolution) : face(fontFace), texelsPerEm(resolution) {}

    const Picture& Get(GlyphId glyph);
    std::size_t Count() const { return pictures.size(); }

    /// A length in ems as a share of the whole range of a picture's distances.
    float InField(float ems) const;

private:
    Picture Paint(GlyphId glyph);

    /// Finds room on the last page, or on a new one.
    Int2 Reserve(Int2 size);

    FontFace& face;
    int texelsPerEm;
    std::unordered_map<GlyphId, Picture> pictures;
    std::vector<std::shared_ptr<Texture>> pages;
    Int2 cursor{};
    int shelfHeight = 0;
};

} // namespace engine
