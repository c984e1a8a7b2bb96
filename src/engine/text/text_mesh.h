#pragma once

#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

namespace engine {

struct TextMaterial;

/// The quads of a text that has been laid out. Making one is what first rasterises its glyphs.
class TextMesh {
public:
    struct Look {
        Rect box;
        Color color;
        const TextMaterial* material = nullptr;

        /// Heights spread evenly across the box, through which the lines are bent.
        std::span<const float> curve;
    };

    TextMesh(const ShapedText& text, const TextLayout& layout, const Look& look);

    void Draw(DrawList& list) const;

private:
    struct Batch {
        const Texture* texture;
        std::vector<Quad> quads;
    };

    static void Add(std::vector<Batch>& layer, const Texture* texture, const Quad& quad);

    std::vector<Batch> shadows;
    std::vector<Batch> faces;
};

} // namespace engine
