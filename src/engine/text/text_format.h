#pragma once

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a text is fitted into its box.
struct TextFormat {
    float fontSize = 36.0f;

    /// Takes the largest size from `minSize` to `maxSize` that fits, in place of `fontSize`.
    bool autoSize = false;
    float minSize = 18.0f;
    float maxSize = 72.0f;

    /// Added between lines, in ems.
    float lineSpacing = 0.0f;
    TextAlignment alignment = TextAlignment::Center;
    bool wordWrapping = true;
    bool rightToLeft = false;

    bool operator==(const TextFormat&) const = default;
};

} // namespace engine
