/*
 * Shows a text by taking it through stages held in one cache: shaped glyphs, then a layout for the
 * box, then a mesh for the place and colour. Drawing and measuring ask for the stages they need,
 * so no work is done before that. The setters drop the whole cache and mark the node's layout
 * dirty. A new box size replaces only the layout and the mesh, a new corner or colour only the
 * mesh. TextWarp hands its curve to the label on its own node.
 */
#include "engine/text/label.h"

#include "engine/assets/loader.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/text/sprite_set.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"

#include <limits>

namespace engine {

static const Registration<Label, TextWarp> registration;

/// Each stage is made from the one before it.
struct Label::Cache {
    std::string text;
    ShapedText shaped;

    // The format at the time of shaping. Layout works from this copy, and OnFieldAnimated compares
    // it with the present fields.
    TextFormat format;
    Vec2 box{};
    std::optional<TextLayout> layout;

    Vec2 corner{};
    Color color;
    std::optional<TextMesh> mesh;
};

void Label::Describe(Schema<Label>& schema) {
    schema.Base<Graphic>();
    schema.Field("text", &Label::text);
    schema.Field("richText", &Label::richText);
    schema.Field("font", &Label::font);
    schema.Field("textMaterial", &Label::textMaterial);
    schema.Field("sprites", &Label::sprites);
    schema.Field("fontSize", &Label::fontSize);
    schema.Field("autoSize", &Label::autoSize);
    schema.Field("minSize", &Label::minSize);
    schema.Field("maxSize", &Label::maxSize);
    schema.Field("lineSpacing", &Label::lineSpacing);
    schema.Field("alignment", &Label::alignment);
    schema.Field("wordWrapping", &Label::wordWrapping);
    schema.Field("rightToLeft", &Label::rightToLeft);
    schema.Operation("SetText", &Label::SetText);
}

Label::Label() = default;
Label::~Label() = default;

// All setters go through here. An equal value costs nothing; a new one drops every stage, even for
// the curve, which only the mesh uses.
template <class T>
void Label::Change(T& field, T value) {
    if (field != value) {
        field = std::move(value);
        cache.reset();
        MarkLayoutDirty(Self());
    }
}

void Label::SetText(std::string value) {
    Change(text, std::move(value));
}

void Label::SetRichText(bool value) {
    Change(richText, value);
}

void Label::SetFont(FontPtr value) {
    Change(font, std::move(value));
}

void Label::SetTextMaterial(TextMaterialPtr value) {
    Change(textMaterial, std::move(value));
}

void Label::SetSprites(SpriteSetPtr value) {
    Change(sprites, std::move(value));
}

TextFormat Label::Format() const {
    return {fontSize, autoSize, minSize, maxSize, lineSpacing, alignment, wordWrapping, rightToLeft};
}

void Label::SetFormat(const TextFormat& format) {
    Change(fontSize, format.fontSize);
    Change(autoSize, format.autoSize);
    Change(minSize, format.minSize);
    Change(maxSize, format.maxSize);
    Change(lineSpacing, format.lineSpacing);
    Change(alignment, format.alignment);
    Change(wordWrapping, format.wordWrapping);
    Change(rightToLeft, format.rightToLeft);
}

void Label::SetFontSize(float value) {
    Change(fontSize, value);
}

void Label::SetAutoSize(bool value) {
    Change(autoSize, value);
}

void Label::SetAlignment(TextAlignment value) {
    Change(alignment, value);
}

void Label::SetWordWrapping(bool value) {
    Change(wordWrapping, value);
}

void Label::SetRightToLeft(bool value) {
    Change(rightToLeft, value);
}

void Label::SetCurve(std::vector<float> heights) {
    Change(curve, std::move(heights));
}

/// Mostly it is the colour, which changes no layout.
void Label::OnFieldAnimated() {
    // Compares the cached copies with the fields, as an animated field has not gone through
    // Change. A new colour is left for Draw to notice.
    if (cache && (cache->text != text || cache->format != Format())) {
        cache.reset();
        MarkLayoutDirty(Self());
    }
}

Label::Cache& Label::Shaped() {
    if (cache) {
        return *cache;
    }

    if (!font) {
        // The default is stored in the field, so GetFont no longer returns null after the first
        // shaping.
        font = GetWorld().Assets().Get<Font>(Font::DefaultPath);
    }

    StyledText styled = richText ? ParseMarkup(text) : ParsePlainText(text);
    // The shaped text points into the font and the sprite set, so it has to go when either is
    // replaced, as Change sees to.
    cache = std::make_unique<Cache>(
        Cache{.text = text,
              .shaped = ShapeText(std::move(styled), *font, sprites ? sprites.get() : font->Sprites()),
              .format = Format()});
    return *cache;
}

const TextLayout& Label::Layout() {
    Cache& held = Shaped();
    // Only the size counts, so a rectangle that merely moves keeps its layout. The mesh was built
    // from the old layout and is dropped with it.
    if (!held.layout || held.box != Self().Size()) {
        held.box = Self().Size();
        held.layout = LayOutText(held.shaped, held.format, held.box);
        held.mesh.reset();
    }
    return *held.layout;
}

float Label::PreferredWidth() {
    return MeasureText(Shaped().shaped, Format(), std::numeric_limits<float>::infinity()).x;
}

float Label::PreferredHeight() {
    return HeightAt(Self().Size().x);
}

float Label::HeightAt(float width) {
    return MeasureText(Shaped().shaped, Format(), width).y;
}

float Label::FittedFontSize() {
    return Layout().fontSize;
}

int Label::LineCount() {
    // An empty text has no lines, and no layout is made to find that out.
    return text.empty() ? 0 : static_cast<int>(Layout().lines.size());
}

bool Label::Overflows() {
    return Layout().overflows || Layout().splitsWord;
}

Rect Label::CaretRect(std::size_t index) {
    // The layout measures from the corner of its box, so the rectangle's min is added here and
    // taken off again in CaretIndexAt. With min at (-50, -10), a caret at (20, 0) comes out at
    // (-30, -10).
    const Rect caret = Layout().Caret(index);
    return Rect::FromCorner(Self().LocalRect().min + caret.min, caret.Size());
}

std::size_t Label::CaretIndexAt(Vec2 point) {
    return Layout().CaretAt(point - Self().LocalRect().min);
}

LayoutSize Label::Measure(Axis axis) {
    // The height depends on the width the node has at this moment, so the width must be settled
    // before the vertical axis is measured.
    return {.minimum = 0.0f, .preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Label::Draw(DrawList& list) {
    if (text.empty() || Alpha() <= 0.0f) {
        return;
    }

    // This has to come first: it creates the cache that the lines below read, fills in a missing
    // font, and drops the mesh if the box has a new size.
    const TextLayout& layout = Layout();
    const Rect rect = Self().LocalRect();
    if (!cache->mesh || cache->corner != rect.min || cache->color != GetColor()) {
        const TextMaterial* finish = textMaterial ? textMaterial.get() : font->OwnMaterial().get();
        cache->corner = rect.min;
        cache->color = GetColor();
        cache->mesh.emplace(cache->shaped, layout, TextMesh::Look{rect, GetColor(), finish, curve});
    }
    cache->mesh->Draw(list);
}

void TextWarp::Describe(Schema<TextWarp>& schema) {
    schema.Required("curve", &TextWarp::curve);
    schema.Operation("Apply", &TextWarp::Apply);
}

void TextWarp::Apply() {
    // The label gets its own copy of the curve. Without a label on the node nothing happens.
    if (Label* label = Self().Get<Label>()) {
        label->SetCurve(curve);
    }
}

} // namespace engine
