#pragma once

#include "content/locale/locale_manager.h"
#include "engine/assets/loader.h"

namespace ostrel {

/// The language service with the game's real texts, for a test that has a stage but no application
/// controller.
class TestLocale final : public ILocaleHost {
public:
    TestLocale() {
        manager.Init();
        engine::Loader::Current().CompleteRequests();
    }

    /// Returns once the catalogue has arrived and every listener has heard of it.
    void SwitchTo(LOCALE locale) {
        manager.SetCurrentLocale(locale);
        engine::Loader::Current().CompleteRequests();
    }

    LOCALE StoredLocale() const override { return stored; }
    const QorvString* ActiveDungeonClassName() const override { return dungeonClassName; }

    void StoreLocale(LOCALE locale) override {
        stored = locale;
        manager.LoadTranslation(locale, true);
    }

    LOCALE stored = LOCALE::EN;
    const QorvString* dungeonClassName = nullptr;
    LocaleManager manager{*this};
};

} // namespace ostrel
