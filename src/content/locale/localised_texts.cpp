/*
 * Ties a view's writing function to the language event: Follow listens first, then rewrites stale
 * texts, and Write marks them as current.
 */
#include "content/locale/localised_texts.h"

#include "content/locale/locale_manager.h"

namespace ostrel {

void LocalisedTexts::Follow() {
    LocaleManager::OnLocaleChanged.Add(this, &LocalisedTexts::Write);
    if (written.IsStale()) {
        Write();
    }
}

void LocalisedTexts::Stop() {
    LocaleManager::OnLocaleChanged.Remove(this, &LocalisedTexts::Write);
}

void LocalisedTexts::Write() {
    write();
    written.Mark();
}

} // namespace ostrel
