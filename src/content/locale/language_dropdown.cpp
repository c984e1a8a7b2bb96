/*
 * Lets a dropdown keep ids as its options while its labels show languages by their own names. One
 * component remembers the ids and sets them again on each language change; the other, on a label,
 * swaps a language id for its name and font whenever it updates.
 */
#include "content/locale/language_dropdown.h"

#include "content/locale/locale_font_switcher.h"
#include "content/locale/locale_manager.h"
#include "engine/ui/dropdown.h"

namespace ostrel {

static const engine::Registration<StaticTMPDropdownLocale, DropdownLocaleLabel> registration;

void StaticTMPDropdownLocale::Describe(engine::Schema<StaticTMPDropdownLocale>& schema) {
    schema.Field("useStaticStrings", &StaticTMPDropdownLocale::useStaticStrings);
}

void StaticTMPDropdownLocale::OnCreated() {
    if (const auto* dropdown = Self().Get<engine::Dropdown>()) {
        ids = dropdown->Options();
    }
}

void StaticTMPDropdownLocale::OnEnabled() {
    // A change made while the component was disabled went unheard, so the options are set again
    // before listening resumes.
    SetStrings();
    LocaleManager::OnLocaleChanged.Add(this, &StaticTMPDropdownLocale::SetStrings);
}

void StaticTMPDropdownLocale::OnDisabled() {
    LocaleManager::OnLocaleChanged.Remove(this, &StaticTMPDropdownLocale::SetStrings);
}

void StaticTMPDropdownLocale::SetStrings() {
    if (useStaticStrings && !ids.empty()) {
        // The dropdown needs no null check, because `ids` is filled only when OnCreated found one.
        Self().Get<engine::Dropdown>()->SetOptions(ids);
    }
}

std::optional<std::string> StaticTMPDropdownLocale::GetId(int index) const {
    return index >= 0 && index < std::ssize(ids) ? std::optional(ids[index]) : std::nullopt;
}

void DropdownLocaleLabel::OnCreated() {
    if (auto* dropdown = Self().GetInParents<engine::Dropdown>()) {
        dropdown->onValueChanged.Add(this, &DropdownLocaleLabel::DropdownValueChanged);
    }
}

void DropdownLocaleLabel::UpdateFont() {
    auto* label = Self().Get<engine::Label>();
    const LanguageName* language = label != nullptr ? FindLanguage(label->Text()) : nullptr;
    // This is the usual way out after the first call: "lang_ja" has become "日本語", which is no id,
    // so the repeated updates leave the label alone until an id is put back.
    if (language == nullptr) {
        return;
    }

    label->SetText(std::string(language->ownName));
    if (auto* fontSwitcher = Self().Get<LocaleFontSwitcher>()) {
        fontSwitcher->SetOverrideLocale(language->locale);
    }
}

} // namespace ostrel
