/*
 * Escapes the name before display, and needs a LocaleFontSwitcher on the label's node, whose
 * locale it overrides.
 */
#include "home/screens/hero_name.h"

#include "content/hero_data.h"
#include "content/locale/locale_font_switcher.h"
#include "engine/text/markup.h"

namespace ostrel {

void ShowHeroName(engine::Label& label, const HeroData& hero) {
    label.SetText(engine::EscapeMarkup(hero.heroName));
    label.Self().Get<LocaleFontSwitcher>()->SetOverrideLocale(hero.nameLocale);
}

} // namespace ostrel
