#pragma once

#include "content/locale/locale_font.h"
#include "engine/text/label.h"

namespace ostrel {

/// How a label is fitted in one language. A size that is not above 0 stays as it was authored.
struct LocaleFontSizeOverride {
    enum class OverrideBool { Unchanged, True, False };

    static void Describe(engine::Schema<LocaleFontSizeOverride>& schema);

    engine::TextFormat AppliedTo(engine::TextFormat authored) const;

    LOCALE locale = LOCALE::EN;
    bool autoSize = false;
    float fontSize = 0.0f;
    float minSize = 0.0f;
    float maxSize = 0.0f;
    float line = 0.0f;
    std::optional<engine::TextAlignment> align;
    OverrideBool wrapping = OverrideBool::Unchanged;
};

/// The role and finish that a label takes in one language, in place of its own.
struct LocaleFontOverride {
    static void Describe(engine::Schema<LocaleFontOverride>& schema);

    LOCALE locale = LOCALE::EN;
    FontClass fontClass = FontClass::NORMAL;
    FontVersion fontVersion = FontVersion::NORMAL;
};

/// Keeps the label on its node in the font of the current language, or of one that it is told.
class LocaleFontSwitcher : public engine::Component {
public:
    static void Describe(engine::Schema<LocaleFontSwitcher>& schema);

    void SetFont();

    /// For a hero's name, which keeps the font of the language it was given in. None follows the game again.
    void SetOverrideLocale(std::optional<LOCALE> locale);

    /// Null while the current language has no fonts.
    const LocaleFont* LFont() const;
    engine::FontPtr GetFontAsset() const;

    /// The size for the label's font and language at which it reads as large as English does at that size.
    float ReadingSize(float englishSize) const;

    /// Takes the label's present sizes as the authored ones.
    void ReInit();

    bool HasFontSizeOverrideForLocale(LOCALE locale) const { return SizeOverrideFor(locale) != nullptr; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    LOCALE Language() const;
    LocaleFontOverride Choice() const;
    const LocaleFontSizeOverride* SizeOverrideFor(LOCALE locale) const;
    void ApplyFont(engine::Label& target, const LocaleFont& font) const;

    /// Follows the font, but not the sizes.
    engine::Ref<engine::Label> linkedLabel;
    FontClass fontClass = FontClass::NORMAL;
    FontVersion fontVersion = FontVersion::NORMAL;
    std::vector<LocaleFontOverride> fontOverrides;
    std::vector<LocaleFontSizeOverride> fontSizeOverrides;

    engine::Ref<engine::Label> label;
    engine::TextFormat authoredFormat;
    std::optional<LOCALE> overrideLocale;
    bool dirty = true;
};

} // namespace ostrel
