/*
 * Keeps a label in the right font, finish and size for its language. SetFont does the work and
 * runs when the component is enabled, when the language changes, when an override language is set,
 * and on an update while `dirty` is set. It asks Language for the language, Choice for the role
 * and finish, and SizeOverrideFor for the sizes. Sizes are always applied to the format saved in
 * ReInit, so that must have run before.
 */
#include "content/locale/locale_font_switcher.h"

#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"

namespace ostrel {

static const engine::Registration<LocaleFontSwitcher> registration;

namespace {

// The first entry for a language wins, and later duplicates are ignored. The pointer leads into
// the vector passed in.
template <class Entry>
const Entry* EntryFor(const std::vector<Entry>& entries, LOCALE locale) {
    const auto found = std::ranges::find(entries, locale, &Entry::locale);
    return found != entries.end() ? &*found : nullptr;
}

} // namespace

void LocaleFontSizeOverride::Describe(engine::Schema<LocaleFontSizeOverride>& schema) {
    schema.Required("locale", &LocaleFontSizeOverride::locale);
    schema.Field("autoSize", &LocaleFontSizeOverride::autoSize);
    schema.Field("fontSize", &LocaleFontSizeOverride::fontSize);
    schema.Field("minSize", &LocaleFontSizeOverride::minSize);
    schema.Field("maxSize", &LocaleFontSizeOverride::maxSize);
    schema.Field("line", &LocaleFontSizeOverride::line);
    schema.Field("align", &LocaleFontSizeOverride::align);
    schema.Field("wrapping", &LocaleFontSizeOverride::wrapping);
}

// A size of 0 or less keeps the authored one: with `fontSize` 0 and `maxSize` 30, a label authored
// at 24 with a maximum of 40 gets 24 and 30. `autoSize` and `line` have no such neutral value and
// always replace what was authored.
engine::TextFormat LocaleFontSizeOverride::AppliedTo(engine::TextFormat authored) const {
    return {.fontSize = fontSize > 0.0f ? fontSize : authored.fontSize,
            .autoSize = autoSize,
            .minSize = minSize > 0.0f ? minSize : authored.minSize,
            .maxSize = maxSize > 0.0f ? maxSize : authored.maxSize,
            .lineSpacing = line,
            .alignment = align.value_or(authored.alignment),
            .wordWrapping =
                wrapping == OverrideBool::Unchanged ? authored.wordWrapping : wrapping == OverrideBool::True};
}

void LocaleFontOverride::Describe(engine::Schema<LocaleFontOverride>& schema) {
    schema.Required("locale", &LocaleFontOverride::locale);
    schema.Field("fontClass", &LocaleFontOverride::fontClass);
    schema.Field("fontVersion", &LocaleFontOverride::fontVersion);
}

void LocaleFontSwitcher::Describe(engine::Schema<LocaleFontSwitcher>& schema) {
    schema.Field("linkedLabel", &LocaleFontSwitcher::linkedLabel);
    schema.Field("fontClass", &LocaleFontSwitcher::fontClass);
    schema.Field("fontVersion", &LocaleFontSwitcher::fontVersion);
    schema.Field("fontOverrides", &LocaleFontSwitcher::fontOverrides);
    schema.Field("fontSizeOverrides", &LocaleFontSwitcher::fontSizeOverrides);
}

void LocaleFontSwitcher::OnCreated() {
    // ReInit may have run already. Running it again after an override was applied would save the
    // overridden format as the authored one.
    if (!label) {
        ReInit();
    }
}

void LocaleFontSwitcher::OnEnabled() {
    // Catches up with a language change that happened while the component was disabled and not
    // listening.
    SetFont();
    LocaleManager::OnLocaleChanged.Add(this, &LocaleFontSwitcher::SetFont);
}

void LocaleFontSwitcher::OnDisabled() {
    LocaleManager::OnLocaleChanged.Remove(this, &LocaleFontSwitcher::SetFont);
}

void LocaleFontSwitcher::OnUpdate() {
    if (dirty) {
        SetFont();
    }
}

void LocaleFontSwitcher::ReInit() {
    label = Self().Get<engine::Label>();
    if (label) {
        authoredFormat = label->Format();
    }
}

// Passing no locale makes the label follow the current language again.
void LocaleFontSwitcher::SetOverrideLocale(std::optional<LOCALE> locale) {
    overrideLocale = locale;
    SetFont();
}

void LocaleFontSwitcher::SetFont() {
    // The labels of the persistent scene are awake before the fonts have loaded.
    if (!LocaleManager::IsReady()) {
        return;
    }

    // Cleared only once the fonts are ready, so a label marked dirty too early tries again on each
    // update.
    dirty = false;
    const LocaleFont* font = LFont();
    if (font == nullptr || !label) {
        return;
    }

    if (!fontSizeOverrides.empty()) {
        const LocaleFontSizeOverride* sizes = SizeOverrideFor(Language());
        // Starting from the authored format each time undoes the last language's sizes: a label
        // that goes from Japanese back to English, with no entry for English, gets its authored
        // sizes again. A label without any size overrides never has its format touched.
        label->SetFormat(sizes != nullptr ? sizes->AppliedTo(authoredFormat) : authoredFormat);
    }

    ApplyFont(*label, *font);
    if (linkedLabel) {
        // The linked label takes the font, direction and material but keeps its own sizes.
        ApplyFont(*linkedLabel, *font);
    }
}

void LocaleFontSwitcher::ApplyFont(engine::Label& target, const LocaleFont& font) const {
    target.SetFont(font.font);
    target.SetRightToLeft(font.alignment == LocaleFont::Alignment::RIGHT);
    target.SetTextMaterial(font.MaterialFor(Choice().fontVersion));
}

const LocaleFont* LocaleFontSwitcher::LFont() const {
    // This is null when there is no registry as well, which is why the next line can use the
    // registry unchecked.
    if (LocaleFontRegistry::CurrentFontCollection() == nullptr) {
        return nullptr;
    }

    const LocaleFontCollection* fonts = LocaleFontRegistry::FontRegistry()->GetForLocale(Language());
    return fonts != nullptr ? fonts->FontFor(Choice().fontClass) : nullptr;
}

engine::FontPtr LocaleFontSwitcher::GetFontAsset() const {
    const LocaleFont* font = LFont();
    return font != nullptr ? font->font : nullptr;
}

// Uses the label's own language and role, so an override language counts here too. Without a
// registry the size comes back unchanged.
float LocaleFontSwitcher::ReadingSize(float englishSize) const {
    const LocaleFontRegistry* registry = LocaleFontRegistry::FontRegistry();
    return registry != nullptr ? registry->ReadingSize(Language(), Choice().fontClass, englishSize)
                               : englishSize;
}

LOCALE LocaleFontSwitcher::Language() const {
    return overrideLocale.value_or(CurrentLocale());
}

// An entry replaces both role and finish. One that names only the finish takes its role from
// LocaleFontOverride's default, not from this switcher's `fontClass`.
LocaleFontOverride LocaleFontSwitcher::Choice() const {
    const LocaleFontOverride* entry = EntryFor(fontOverrides, Language());
    return entry != nullptr ? *entry : LocaleFontOverride{Language(), fontClass, fontVersion};
}

/// The sizes for simplified Chinese serve every Asian language that has none of its own.
const LocaleFontSizeOverride* LocaleFontSwitcher::SizeOverrideFor(LOCALE locale) const {
    const LocaleFontSizeOverride* own = EntryFor(fontSizeOverrides, locale);
    // For Japanese without an entry this gives the simplified Chinese one. For English without an
    // entry it gives null, and SetFont falls back to the authored format.
    return own == nullptr && IsAsian(locale) ? EntryFor(fontSizeOverrides, LOCALE::ZHHANS) : own;
}

} // namespace ostrel
