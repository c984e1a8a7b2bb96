#pragma once

#include "content/locale/locale.h"
#include "engine/text/font.h"

namespace ostrel {

/// The role of a label's font: running text, controls, or headings.
enum class FontClass { NORMAL, UI, UI2 };
enum class FontVersion { NORMAL, SHADOW, SHADOW_WHITE };

/// One font of a language, with the finishes it comes in.
struct LocaleFont : engine::Record {
    enum class Alignment { LEFT, RIGHT };

    static void Describe(engine::Schema<LocaleFont>& schema);

    /// The font's own material stands in for a version that is missing.
    const engine::TextMaterialPtr& MaterialFor(FontVersion version) const;

    engine::FontPtr font;

    /// RIGHT lays the text out from right to left.
    Alignment alignment = Alignment::LEFT;
    engine::TextMaterialPtr normalMaterial;
    engine::TextMaterialPtr shadowMaterial;
    engine::TextMaterialPtr shadowWhiteMaterial;
};

struct LocaleFontCollection : engine::Record {
    static void Describe(engine::Schema<LocaleFontCollection>& schema);

    const LocaleFont* FontFor(FontClass role) const;

    std::shared_ptr<const LocaleFont> normalFont;
    std::shared_ptr<const LocaleFont> uiFont;
    std::shared_ptr<const LocaleFont> ui2Font;
};

/// The fonts of every language.
struct LocaleFontRegistry : engine::Record {
    static void Describe(engine::Schema<LocaleFontRegistry>& schema);

    /// The language service's registry; null until it has loaded.
    static const LocaleFontRegistry* FontRegistry();
    static const LocaleFontCollection* CurrentFontCollection();

    const LocaleFontCollection* GetForLocale(LOCALE locale) const;

    /// The size at which the language's font of that role reads as large as English's does at `englishSize`.
    /// One size for all would not do: the faces draw their letters at different heights for their size.
    /// English keeps the size as it is.
    float ReadingSize(LOCALE locale, FontClass role, float englishSize) const;

    std::shared_ptr<const LocaleFontCollection> english;
    std::shared_ptr<const LocaleFontCollection> chinesesimplified;
    std::shared_ptr<const LocaleFontCollection> chinesetraditional;
    std::shared_ptr<const LocaleFontCollection> japanese;
    std::shared_ptr<const LocaleFontCollection> korean;
};

} // namespace ostrel
