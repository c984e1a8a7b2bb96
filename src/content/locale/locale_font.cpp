/*
 * Describes how each language's fonts are stored and finds the one for a label: the registry gives
 * a collection for the language, the collection a font for the role, and the font a material for
 * the finish. Before the language service has a registry the static lookups give null, so callers
 * must check for it.
 */
#include "content/locale/locale_font.h"

#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"

namespace ostrel {

static const engine::Registration<LocaleFont, LocaleFontCollection, LocaleFontRegistry> registration;

void LocaleFont::Describe(engine::Schema<LocaleFont>& schema) {
    // Required, so the code here uses the font of a loaded record without a null check.
    schema.Required("font", &LocaleFont::font);
    schema.Field("alignment", &LocaleFont::alignment);
    schema.Field("normalMaterial", &LocaleFont::normalMaterial);
    schema.Field("shadowMaterial", &LocaleFont::shadowMaterial);
    schema.Field("shadowWhiteMaterial", &LocaleFont::shadowWhiteMaterial);
}

const engine::TextMaterialPtr& LocaleFont::MaterialFor(FontVersion version) const {
    const engine::TextMaterialPtr& variant = version == FontVersion::SHADOW         ? shadowMaterial
                                             : version == FontVersion::SHADOW_WHITE ? shadowWhiteMaterial
                                                                                    : normalMaterial;
    return variant ? variant : font->OwnMaterial();
}

void LocaleFontCollection::Describe(engine::Schema<LocaleFontCollection>& schema) {
    schema.Required("normalFont", &LocaleFontCollection::normalFont);
    schema.Required("uiFont", &LocaleFontCollection::uiFont);
    schema.Required("ui2Font", &LocaleFontCollection::ui2Font);
}

// The default case serves NORMAL. All three fonts are required when a collection is read, so a
// loaded one has an answer for each role.
const LocaleFont* LocaleFontCollection::FontFor(FontClass role) const {
    switch (role) {
    case FontClass::UI:
        return uiFont.get();
    case FontClass::UI2:
        return ui2Font.get();
    default:
        return normalFont.get();
    }
}

void LocaleFontRegistry::Describe(engine::Schema<LocaleFontRegistry>& schema) {
    // None of the languages is required. One that is left out stays null, and GetForLocale then
    // returns null for it.
    schema.Field("english", &LocaleFontRegistry::english);
    schema.Field("chinesesimplified", &LocaleFontRegistry::chinesesimplified);
    schema.Field("chinesetraditional", &LocaleFontRegistry::chinesetraditional);
    schema.Field("japanese", &LocaleFontRegistry::japanese);
    schema.Field("korean", &LocaleFontRegistry::korean);
}

const LocaleFontRegistry* LocaleFontRegistry::FontRegistry() {
    const LocaleManager* locale = LocaleManager::Instance();
    return locale != nullptr ? locale->FontRegistry() : nullptr;
}

const LocaleFontCollection* LocaleFontRegistry::CurrentFontCollection() {
    const LocaleFontRegistry* registry = FontRegistry();
    return registry != nullptr ? registry->GetForLocale(CurrentLocale()) : nullptr;
}

const LocaleFontCollection* LocaleFontRegistry::GetForLocale(LOCALE locale) const {
    switch (locale) {
    case LOCALE::ZHHANS:
        return chinesesimplified.get();
    case LOCALE::ZHHANT:
        return chinesetraditional.get();
    case LOCALE::JA:
        return japanese.get();
    case LOCALE::KO:
        return korean.get();
    default:
        return english.get();
    }
}

// Scales by the ratio of the two x-heights. If English letters are 0.5 high and the other font's
// 0.4, a size of 20 becomes 20 * 0.5 / 0.4 = 25.
float LocaleFontRegistry::ReadingSize(LOCALE locale, FontClass role, float englishSize) const {
    const LocaleFontCollection* own = GetForLocale(locale);
    const LocaleFont* font = own != nullptr ? own->FontFor(role) : nullptr;
    const LocaleFont* reference = english ? english->FontFor(role) : nullptr;
    // A language that shares English's collection keeps the size, as does one where either font is
    // missing.
    if (own == english.get() || font == nullptr || reference == nullptr) {
        return englishSize;
    }

    const float height = font->font->XHeight();
    // A font that reports no x-height would mean a division by zero, so it keeps the English size.
    return height > 0.0f ? englishSize * reference->font->XHeight() / height : englishSize;
}

} // namespace ostrel
