#pragma once

#include "engine/render/graphic.h"
#include "engine/text/text_format.h"
#include "engine/ui/layout_source.h"

namespace engine {

class Font;
class SpriteSet;
struct TextLayout;
struct TextMaterial;

/// A text in its node's rectangle, on a canvas or in the world. All lengths are in the node's own space. The
/// layout is worked out when it is first asked for, and kept until something changes.
class Label : public Graphic, public LayoutSource {
public:
    static void Describe(Schema<Label>& schema);

    Label();
    ~Label() override;

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    /// Without it tags are shown as they stand, which is right for what a player types.
    bool RichText() const { return richText; }
    void SetRichText(bool value);

    /// Null stands for the default font.
    const std::shared_ptr<const Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<const Font> value);

    /// For these two, null stands for the font's own.
    const std::shared_ptr<const TextMaterial>& GetTextMaterial() const { return textMaterial; }
    void SetTextMaterial(std::shared_ptr<const TextMaterial> value);
    const std::shared_ptr<const SpriteSet>& Sprites() const { return sprites; }
    void SetSprites(std::shared_ptr<const SpriteSet> value);

    TextFormat Format() const;
    void SetFormat(const TextFormat& format);

    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value);
    void SetAlignment(TextAlignment value);
    void SetWordWrapping(bool value);
    void SetRightToLeft(bool value);

    /// Bends the lines through these heights, which are spread evenly across the rectangle. Empty: straight.
    void SetCurve(std::vector<float> heights);

    /// The width of the unwrapped text, and its height when wrapped to the rectangle's present width.
    float PreferredWidth();
    float PreferredHeight();

    /// Its height at full size when wrapped to this width.
    float HeightAt(float width);

    /// The size that auto-sizing has settled on.
    float FittedFontSize();
    int LineCount();

    /// Whether the text spills out of the rectangle, or had a word cut in two to stay inside.
    bool Overflows();

    /// The upright line, of no width, before the shown character with this index; or after the last one.
    Rect CaretRect(std::size_t index);

    /// The index whose caret is nearest to a point.
    std::size_t CaretIndexAt(Vec2 point);

    LayoutSize Measure(Axis axis) override;
    void Draw(DrawList& list) override;
    void OnFieldAnimated() override;

protected:
    void OnEnabled() override { MarkLayoutDirty(Self()); }
    void OnDisabled() override { MarkLayoutDirty(Self()); }

private:
    struct Cache;

    template <class T>
    void Change(T& field, T value);

    Cache& Shaped();
    const TextLayout& Layout();

    std::string text;
    bool richText = true;
    std::shared_ptr<const Font> font;
    std::shared_ptr<const TextMaterial> textMaterial;
    std::shared_ptr<const SpriteSet> sprites;

    float fontSize = TextFormat().fontSize;
    bool autoSize = TextFormat().autoSize;
    float minSize = TextFormat().minSize;
    float maxSize = TextFormat().maxSize;
    float lineSpacing = TextFormat().lineSpacing;
    TextAlignment alignment = TextFormat().alignment;
    bool wordWrapping = TextFormat().wordWrapping;
    bool rightToLeft = TextFormat().rightToLeft;

    std::vector<float> curve;
    std::unique_ptr<Cache> cache;
};

/// A curve for the label on the same node.
class TextWarp : public Component {
public:
    static void Describe(Schema<TextWarp>& schema);

    /// The label stays bent whatever text it shows later.
    void Apply();

private:
    std::vector<float> curve;
};

} // namespace engine
